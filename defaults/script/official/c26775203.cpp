// When an opponent's monster declares a direct attack: you can Special Summon this card from your
// hand. Once per turn: swap this card's original ATK and DEF until the end of the turn.
#include "card_script.h"

namespace c26775203 {

constexpr Passcode id = 26775203;

static bool spcon(const Call& call) {
  return Duel::GetAttacker().IsControler(call.Opponent()) && !Duel::GetAttackTarget();
}

static void swapop(const Call& call) {
  // The swap is always registered, face-up or not; only a card that has left the field is out of
  // its reach.
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_MZONE)) return;
  step::Give(c, c, EFFECT_SWAP_BASE_AD, {}, RESETS_STANDARD_DISABLE_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCountLimit(1)
      .SetOperation(swapop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26775203
