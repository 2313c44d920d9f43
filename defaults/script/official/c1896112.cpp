// Return 1 face-up Fusion Monster you control to the Extra Deck: each player targets up to 2 of
// their own face-up banished monsters, and Special Summons them.
#include "card_script.h"

namespace c1896112 {

// The cost returns a Fusion Monster, the target step lets each player pick one or two banished
// monsters, and resolution summons both players' picks together. The picks are kept as the chain's
// targets, which activate reads back and splits by controller.
constexpr Passcode id = 1896112;

static Query fusions(Player tp) {
  // Sequences 0 to 4 are Main Monster Zones. With none free, a monster at 2 qualifies because its
  // leaving opens one, but a monster at 5 does not.
  bool zone_free = Duel::GetLocationCount(tp, LOCATION_MZONE) > 0;
  return Own(tp, LOCATION_MZONE).Where([zone_free](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_FUSION) && c.IsAbleToExtraAsCost() &&
           (zone_free || c.GetSequence() < 5);
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    // A count of 0 passes, since paying the cost can free the zone.
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 0 &&
           Duel::IsExistingMatchingCard(fusions(call.tp));
  }
  Duel::SendtoDeck(step::SelectOne(call.tp, HINTMSG_TODECK, fusions(call.tp)), SEQ_DECKTOP,
                   REASON_COST);
  return true;
}

// A player's own face-up banished monsters that they can Special Summon.
static Query banished(const Call& call, Player player) {
  return Own(player, LOCATION_REMOVED).Where([e = call.e, player](Card c) {
    return c.IsFaceup() && c.IsCanBeSpecialSummoned(e, player);
  });
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  Player opp = call.Opponent();
  if (call.IsProbe()) {
    // Only the opponent's room is tested here; fusions covers the activating player's.
    return step::HasRoom(opp) && Duel::IsExistingTarget(banished(call, call.tp)) &&
           Duel::IsExistingTarget(banished(call, opp));
  }
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, banished(call, call.tp), 1,
                               step::MostAtOnce(call.tp, 2));
  targets.Merge(
      step::Target(opp, HINTMSG_SPSUMMON, banished(call, opp), 1, step::MostAtOnce(opp, 2)));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  for (Player p : {call.tp, call.Opponent()}) {
    Group share = targets.Filter([p](Card c) { return c.IsControler(p); });
    // All or nothing per player: if two targets remain but both cannot be summoned at once,
    // neither is, and the other player's share still proceeds.
    if (share.empty() || !step::CanSummonAtOnce(p, share.size())) continue;
    for (Card c : share) Duel::SpecialSummonStep(c, p);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1896112
