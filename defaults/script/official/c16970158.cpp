// When your opponent activates the named Spell Card: negate its effect.
#include "card_script.h"

namespace c16970158 {

constexpr Passcode id = 16970158;

static bool condition(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         call.re.GetHandler().IsCode(CARD_MONSTER_REBORN) && Duel::IsChainDisablable(call.ev);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING).SetCondition(condition).Does(action::NegateEffect()).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_MONSTER_REBORN}};
}

}  // namespace c16970158
