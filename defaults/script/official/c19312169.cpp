// Activate only while you control a face-up 2468169. Trap cards cannot be activated, and their
// effects are negated: on the field, in the hand, on the chain and as monsters. Destroy this card
// when you control no face-up 2468169.
#include "card_script.h"

namespace c19312169 {

constexpr Passcode id = 19312169;
constexpr Passcode kGuardian = 2468169;

static bool has_guardian(Player player) {
  Query guardians = Own(player, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
    return c.IsCode(kGuardian);
  }));
  return Duel::IsExistingMatchingCard(guardians);
}

static bool condition(const Call& call) { return has_guardian(call.tp); }

static bool descon(Effect e) { return !has_guardian(e.GetHandlerPlayer()); }

static void disop(const Call& call) {
  Location from = Duel::GetChainInfo(call.ev).triggering.location;
  if (from == LOCATION_SZONE && call.re.IsTrapEffect()) Duel::NegateEffect(call.ev);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).Register();

  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_SZONE).SetCondition(descon).Register();

  Callback is_trap = aux::TargetBoolFunction(&Card::IsTrap);
  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_TRIGGER)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_HAND | LOCATION_SZONE, LOCATION_HAND | LOCATION_SZONE)
      .SetTarget(is_trap)
      .Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_SZONE)
      .SetTarget(is_trap)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVING).SetOperation(disop).Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_DISABLE_TRAPMONSTER)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(is_trap)
      .Register();
  aux::DoubleSnareValidity(c, LOCATION_SZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kGuardian}}; }

}  // namespace c19312169
