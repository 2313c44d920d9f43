// While you control 2 or more face-up Defense Position monsters, Defense Position monsters you
// control cannot be targeted or destroyed by your opponent's card effects. If this card would be
// destroyed, you can destroy another card in your Spell & Trap Zone instead.
#include "card_script.h"

namespace c20920083 {

constexpr Passcode id = 20920083;

static bool protcon(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
        return c.IsPosition(POS_FACEUP_DEFENSE);
      })),
      2);
}

static bool is_defending(Card c) { return c.IsDefensePos(); }

static Query substitutes(const Call& call) {
  return Own(call.tp, LOCATION_SZONE).Except(call.Handler()).Where([e = call.e](Card c) {
    return c.GetSequence() < 5 && c.IsDestructable(e) && !c.IsStatus(STATUS_DESTROY_CONFIRMED) &&
           !c.IsStatus(STATUS_BATTLE_DESTROYED);
  });
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !c.IsReason(REASON_REPLACE) && c.IsOnField() && c.IsFaceup() &&
           Duel::IsExistingMatchingCard(substitutes(call));
  }
  if (!step::PickSubstitute(call, substitutes(call))) return false;
  Duel::HintSelection(call.e.GetLabelObject<Card>());
  return true;
}

static void initial_effect(Card c) {
  Activation(c).Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_EFFECT, Side::You, is_defending)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetCondition(protcon)
      .SetValue(aux::indoval)
      .Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_CANNOT_BE_EFFECT_TARGET, Side::You, is_defending)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(protcon)
      .SetValue(aux::tgoval)
      .Register();
  Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_SZONE)
      .SetTarget(reptg)
      .SetOperation(step::DestroySubstitute)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20920083
