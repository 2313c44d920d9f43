// Banish 1 World Legacy monster from your hand or face-up field, then target 2 monsters in your
// Graveyard; Special Summon them, but they cannot attack this turn.
#include "card_script.h"

namespace c21254443 {

// A one-shot summon whose cost and target cooperate through the effect's label: cost sets it to 1,
// and target reads it to learn whether the banish is part of this activation. Cost must therefore
// run before target. The number of free zones is counted again on resolution, as it may have
// changed since.
constexpr Passcode id = 21254443;

// Leaves room for two: the player has two free zones already, or it frees a Main Monster Zone.
static Query banished(Player tp) {
  int free = Duel::GetLocationCount(tp, LOCATION_MZONE);
  // With one zone free, a monster in sequence 0 to 4 qualifies because its own zone makes two, but
  // a hand card or a monster in sequence 5 or above does not. With none free nothing qualifies,
  // since banishing opens one zone at most.
  return Own(tp, LOCATION_HAND | LOCATION_MZONE).Where([free](Card c) {
    bool on_field = c.IsLocation(LOCATION_MZONE);
    return c.IsMonster() && c.IsSetCard(SET_WORLD_LEGACY) && (!on_field || c.IsFaceup()) &&
           c.IsAbleToRemoveAsCost() &&
           (free >= 2 || (on_field && c.GetSequence() < 5 && free >= 1));
  });
}

static bool cost(const Call& call) {
  call.e.SetLabel(1);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished(call.tp));
  Card c = step::SelectOne(call.tp, HINTMSG_REMOVE, banished(call.tp));
  Duel::Remove(c, POS_FACEUP, REASON_COST);
  return true;
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.chkc) return revived(call).Matches(call.chkc);
  bool paid = call.e.GetLabel() == 1;
  // Cleared at once, so a later check that skips the cost is not taken for a paid one.
  call.e.SetLabel(0);
  if (call.IsProbe()) {
    // When the cost was checked, banished has already ensured room for two, so one zone is enough
    // here; without it both zones must be free now.
    int needed = paid ? 1 : 2;
    return !step::IsOneAtATime(call.tp) && Duel::IsExistingTarget(revived(call), 2) &&
           Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= needed;
  }
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call), 2);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static void activate(const Call& call) {
  int free = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (free <= 0) return;
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.size() >= 2 && step::IsOneAtATime(call.tp)) return;
  // If just one zone is left for two targets, the player picks which one is summoned.
  if (targets.size() > free) targets = step::Select(call.tp, HINTMSG_SPSUMMON, targets, free);
  for (Card monster : targets) {
    if (!Duel::SpecialSummonStep(monster, call.tp)) continue;
    SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
        .SetDescription(aux::SystemString(3206))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(monster);
  }
  // Ends the summon begun by the steps above, so the monsters arrive together with the attack ban
  // already on them.
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WORLD_LEGACY}};
}

}  // namespace c21254443
