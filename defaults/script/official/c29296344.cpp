// 2 Dragon monsters, including a Rokket monster. You can discard 1 card, then target 1 face-up
// monster on the field; destroy it, and if it was a Link Monster, you can Special Summon Rokket
// monsters with different names from your hand and/or Graveyard, up to its Link Rating. For the
// rest of this turn, you cannot Special Summon Link-2 or lower monsters from the Extra Deck. You
// can only use this effect of this card's name once per turn.
#include <algorithm>

#include "families/rokket.h"

namespace c29296344 {

constexpr Passcode id = 29296344;

static bool has_rokket(const Group& materials, const AsMaterial& as) {
  return materials.IsExists([&as](Card c) { return c.IsSetCard(SET_ROKKET, as); });
}

static bool destg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         TheCards(step::Target(call.tp, HINTMSG_DESTROY, monsters)));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  return true;
}

static bool link_two_or_lower(Card c) { return c.IsLinkBelow(2); }

static Group summonable(const Call& call) {
  return Duel::GetMatchingGroup(
      step::GraveGuarded(call, Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
                                   .Where([summonable = step::Summonable(call)](Card c) {
                                     return rokket::IsMonster(c) && summonable(c);
                                   })));
}

static void desop(const Call& call) {
  step::LockSpecialSummons(
      call, [](Card c) { return c.IsLocation(LOCATION_EXTRA) && link_two_or_lower(c); },
      aux::Stringid(id, 2));
  aux::addTempLizardCheck(call.Handler(), call.tp, link_two_or_lower);

  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0 || !tc.IsLinkMonster() || tc.GetLink() <= 0) {
    return;
  }
  Group monsters = summonable(call);
  if (monsters.empty() || !step::HasRoom(call.tp) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Duel::BreakEffect();
  int limit = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (step::IsOneAtATime(call.tp)) limit = 1;
  limit = std::min({limit, tc.GetLink(), monsters.GetClassCount(&Card::GetCode)});
  Group chosen = aux::SelectUnselectGroup(
      call.tp, monsters, {.min = 1, .max = limit, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  Duel::SpecialSummon(chosen, call.tp);
}

static void initial_effect(Card c) {
  Link::AddProcedure(
      c, {.filter = material::OfRace(RACE_DRAGON), .min = 2, .max = 2, .check = has_rokket});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::Discard())
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ROKKET}};
}

}  // namespace c29296344
