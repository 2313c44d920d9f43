// The Fusion Monster of 97023549 + 11460577. While your opponent controls exactly:
// - 1 monster: this card cannot be destroyed by battle.
// - 2 monsters: its ATK is doubled.
// - 3 monsters: negate the effects that your opponent activates.
#include "card_script.h"

namespace c10248389 {

constexpr Passcode id = 10248389;
constexpr Passcode kWarrior = 97023549;
constexpr Passcode kDasher = 11460577;

static bool countcon(Effect e) {
  return Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_NONE, LOCATION_MZONE) ==
         e.GetLabel();
}

static int atkval(Effect, Card c) { return c.GetAttack() * 2; }

static bool negcon(const Call& call) { return countcon(call.e) && call.rp == call.Opponent(); }

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kWarrior, kDasher}, {.substitutes = false});

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetLabel(1)
      .SetCondition(countcon)
      .SetValue(1)
      .Register();

  SingleEffect(c, EFFECT_SET_ATTACK_FINAL)
      .WhileIn(LOCATION_MZONE)
      .SetLabel(2)
      .SetCondition(countcon)
      .SetValue(atkval)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING)
      .SetLabel(3)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .material_setcode = {SET_CYBER}};
}

}  // namespace c10248389
