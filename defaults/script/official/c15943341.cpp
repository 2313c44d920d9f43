// Set 1 card named 62279055 from your Deck or Graveyard; if it was Set from the Deck, it can be
// activated this turn. When you activate 62279055: you can banish this card from your Graveyard;
// the damage that activation inflicts on your opponent is doubled. You can use this effect of this
// card's name only once per turn.
#include "families/recovery_and_sets.h"

namespace c15943341 {

constexpr Passcode id = 15943341;
constexpr Passcode kTrap = 62279055;

static bool setfilter(Card c) { return c.IsCode(kTrap) && c.IsSSetable(); }

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(
                                Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(setfilter));
}

static void activate(const Call& call) {
  Query traps =
      Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(aux::NecroValleyFilter(setfilter));
  Card trap = recovery_and_sets::SetOne(call.tp, traps);
  if (trap && trap.IsPreviousLocation(LOCATION_DECK)) {
    recovery_and_sets::AllowInSetTurn(call.Handler(), trap, aux::Stringid(id, 2),
                                      RESET_EVENT | RESETS_STANDARD);
  }
}

static bool damcon(const Call& call) {
  return call.rp == call.tp && call.re.GetHandler().IsCode(kTrap) &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static int doubled(Effect e, Effect re, int amount, Reason r) {
  return (r & REASON_EFFECT) && re == e.GetLabelObject<Effect>() ? amount * 2 : amount;
}

static void damop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::Opponent)
      .SetLabelObject(call.re)
      .SetValue(doubled)
      .SetReset(RESET_CHAIN)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCondition(damcon)
      .SetCost(Cost::SelfBanish)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kTrap}}; }

}  // namespace c15943341
