// If your opponent has 2 or more cards in their hand, you can Normal Summon this card without
// Tributing. You can reveal this card and 1 other Level 5 monster in your hand; Special Summon
// both, but neither can be used as material for the Xyz Summon of a LIGHT monster while it is
// face-up on the field. You can use this effect of this card's name only once per turn.
// You can add 1 K9 monster from your Deck to your hand, except an Aqua monster. You can use this
// effect of this card's name only once per turn.
#include "families/k9.h"

namespace c28642461 {

constexpr Passcode id = 28642461;

static bool opponent_holds_two(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) >= 2;
}

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsMonster() && c.IsLevel(5) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static void keep_partner(const Call& call, Card partner) { call.e.SetLabelObject(partner); }

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && step::HasRoom(call.tp, 2) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  }
  Card partner = call.e.GetLabelObject<Card>();
  Duel::SetTargetCard(partner);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(Group::FromCards({c, partner})));
  return true;
}

static bool is_light_xyz(Effect, Card xyz) { return xyz && xyz.IsAttribute(ATTRIBUTE_LIGHT); }

static void spop(const Call& call) {
  Card c = call.Handler();
  Card partner = call.e.GetLabelObject<Card>();
  Group both = Group::FromCards({c, partner});
  if (!partner ||
      !both.IsExists(
          [&call](Card m) {
            return m.IsRelateToEffect(call.e) && m.IsCanBeSpecialSummoned(call.e, call.tp);
          },
          2) ||
      !step::HasRoom(call.tp, 2) || step::IsOneAtATime(call.tp)) {
    return;
  }
  if (Duel::SpecialSummon(both, call.tp) != 2) return;
  for (Card monster : both) {
    SingleEffect(c, EFFECT_CANNOT_BE_XYZ_MATERIAL)
        .SetDescription(aux::Stringid(id, 3))
        .SetProperty(EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
        .SetValue(is_light_xyz)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(monster);
  }
}

static void initial_effect(Card c) {
  NoTributeProcedure(c, opponent_holds_two).SetDescription(aux::Stringid(id, 0)).Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::RevealWithSelf(partners, keep_partner))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card t) { return k9::IsMonster(t) && !t.IsRace(RACE_AQUA); }),
          action::Chosen::kForNoPlayer))
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_K9}}; }

}  // namespace c28642461
