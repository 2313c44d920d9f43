// Banish every Appliancer Link Monster in your Main Monster Zones; then you can Special Summon up
// to that many of your banished Appliancer Link Monsters. From the Graveyard, except the turn it
// was sent there, banish another Appliancer Spell or Trap from your Graveyard: add this card to
// your hand. Each once per turn.
#include "families/appliancer.h"

namespace c27157996 {

constexpr Passcode id = 27157996;

static bool rmfilter(Card c) { return appliancer::IsLinkMember(c) && c.IsAbleToRemove(); }

static Group banishable(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_MMZONE).Where(rmfilter));
}

static bool target(const Call& call) {
  Group pool = banishable(call);
  if (call.IsProbe()) return !pool.empty();
  Duel::SetOperationInfo(CATEGORY_REMOVE, {.cards = pool, .count = 1, .param = LOCATION_MZONE});
  return true;
}

static void operation(const Call& call) {
  Group pool = banishable(call);
  if (pool.empty() || Duel::Remove(pool, POS_FACEUP, REASON_EFFECT) == 0) return;
  int free = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (free <= 0) return;
  int banished =
      Duel::GetOperatedGroup().FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); });
  if (banished == 0) return;
  Filter summonable = step::Summonable(call);
  Group candidates = Duel::GetMatchingGroup(Own(call.tp, LOCATION_REMOVED).Where([&](Card c) {
    return appliancer::IsLinkMember(c) && summonable(c);
  }));
  if (candidates.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  int most = std::min({free, banished, candidates.size()});
  if (step::IsOneAtATime(call.tp)) most = 1;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, candidates, 1, most);
  if (chosen.empty()) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(chosen, call.tp);
}

static bool cfilter(Card c) {
  return appliancer::IsMember(c) && c.IsAbleToRemoveAsCost() && c.IsSpellTrap();
}

static Query others(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(cfilter).Except(call.Handler());
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  Duel::SetOperationInfo(
      CATEGORY_TOHAND,
      {.cards = call.Handler(), .count = 1, .player = call.tp, .param = LOCATION_GRAVE});
  return true;
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SendtoHand(c, REASON_EFFECT) > 0) Duel::ConfirmCards(call.Opponent(), c);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::exccon)
      .SetCost(Cost::Banish(others))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_APPLIANCER}};
}

}  // namespace c27157996
