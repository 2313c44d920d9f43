// While you control another Dinosaur, the opponent's monsters cannot attack this card. Once per
// turn by name: target 1 other card you control: destroy it.
#include "card_script.h"

namespace c24454387 {

constexpr Passcode id = 24454387;

static bool is_dinosaur(Card c) { return c.IsFaceup() && c.IsRace(RACE_DINOSAUR); }

static bool is_guarded(Effect e) {
  Query dinosaurs = Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(is_dinosaur);
  return Duel::IsExistingMatchingCard(dinosaurs.Except(e.GetHandler()));
}

static Query others(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Except(call.Handler());
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(is_guarded)
      .SetValue(aux::imval2)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::DestroyTarget(others))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24454387
