// Locks on summons from the Extra Deck, and the markers by which other cards learn of them.
#include "card_script.h"

namespace {

// Builds CARD_CLOCK_LIZARD markers, reads how many summons a player's gates still allow, and locks
// the Extra Deck except for monsters with given traits. The create functions return an effect that
// the caller can still adjust, and their add counterparts register it. LockExtraDeckExcept joins
// both halves: the lock judges a monster's current traits, while the marker registered for the
// same player judges its original ones.
Effect LizardMarker(Card c, Filter forbidden, const LizardCheck& check) {
  return FieldEffect(c, CARD_CLOCK_LIZARD)
      .SetTargetRange(check.own, check.opposing)
      .SetTarget(aux::TargetBoolFunction(forbidden))
      .SetValue(1);
}

}  // namespace

namespace aux {

std::optional<int> CheckSummonGate(Player player) {
  std::optional<int> least;
  // Gates without a value are skipped, and the smallest number wins: gates that leave 3 and 1 give
  // 1. value_or(left) lets the first number stand.
  for (Effect gate : Duel::GetPlayerEffect(player, CARD_SUMMON_GATE)) {
    Callback value = gate.GetValue();
    if (!value) continue;
    int left = value(player).Int();
    least = std::min(left, least.value_or(left));
  }
  return least;
}

bool CheckSummonGate(Player player, int count) {
  // With no number from any gate, the count is compared with itself and passes. With 1 left, a
  // count of 2 fails.
  return CheckSummonGate(player).value_or(count) >= count;
}

Effect addLizardCheck(Card c) {
  return SingleEffect(c, CARD_CLOCK_LIZARD)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();
}

Effect createTempLizardCheck(Card c, Filter forbidden, const LizardCheck& check) {
  return LizardMarker(c, forbidden, check).SetReset(check.reset, check.reset_count);
}

Effect addTempLizardCheck(Card c, Player player, Filter forbidden, const LizardCheck& check) {
  return createTempLizardCheck(c, forbidden, check).RegisterFor(player);
}

Callback LizardCheckCost(Filter forbidden) {
  return [forbidden](const Call& call) {
    // A probe only asks whether the cost can be paid, so it must leave no marker behind.
    if (!call.IsProbe()) addTempLizardCheck(call.Handler(), call.tp, forbidden);
    return true;
  };
}

Effect createContinuousLizardCheck(Card c, Location range, Filter forbidden,
                                   const LizardCheck& check) {
  return LizardMarker(c, forbidden, check).SetRange(range);
}

Effect addContinuousLizardCheck(Card c, Location range, Filter forbidden,
                                const LizardCheck& check) {
  return createContinuousLizardCheck(c, range, forbidden, check).Register();
}

}  // namespace aux

namespace step {
namespace {

bool HasTraits(Card c, const Traits& traits) {
  // An unset trait passes. Those that are set must all match.
  return (!traits.type || c.IsType(traits.type)) &&
         (!traits.attribute || c.IsAttribute(traits.attribute)) &&
         (!traits.race || c.IsRace(traits.race)) &&
         (!traits.archetype || c.IsSetCard(*traits.archetype));
}

bool HasPrintedTraits(Card c, const Traits& traits) {
  return (!traits.type || c.IsOriginalType(traits.type)) &&
         (!traits.attribute || c.IsOriginalAttribute(traits.attribute)) &&
         (!traits.race || c.IsOriginalRace(traits.race)) &&
         (!traits.archetype || c.IsOriginalSetCard(*traits.archetype));
}

}  // namespace

Effect LockExtraDeckExcept(const Call& call, const Traits& allowed, StringId description,
                           EffectFlag property) {
  // The location test comes first, so summons from other places stay free whatever the monster's
  // traits.
  Effect lock = LockSpecialSummons(
      call, [allowed](Card c) { return c.IsLocation(LOCATION_EXTRA) && !HasTraits(c, allowed); },
      description, property);
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [allowed](Card c) { return !HasPrintedTraits(c, allowed); });
  return lock;
}

}  // namespace step
