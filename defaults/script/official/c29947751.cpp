// While in Attack Position: if your opponent controls a face-up monster, this card can only attack
// the face-up monster(s) your opponent controls with the highest ATK, and cannot attack directly.
// While in Defense Position: your opponent's monsters cannot target any monster for attacks except
// this one.
#include "families/morphtronic.h"

namespace c29947751 {

constexpr Passcode id = 29947751;

static bool hunting(Effect e) {
  Card c = e.GetHandler();
  return c.IsAttackPos() && Duel::IsExistingMatchingCard(
                                Opposing(c.GetControler(), LOCATION_MZONE).Where(&Card::IsFaceup));
}

// A face-down monster, or one whose controller has a face-up monster with more ATK, is off limits.
static bool not_highest(Effect, Card target) {
  if (target.IsFacedown()) return true;
  int atk = target.GetAttack();
  return Duel::IsExistingMatchingCard(
      Own(target.GetControler(), LOCATION_MZONE).Where([atk](Card c) {
        return c.IsFaceup() && c.GetAttack() > atk;
      }));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetCondition(hunting)
      .SetValue(not_highest)
      .Register();
  SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK).SetCondition(hunting).Register();

  morphtronic::AddAttackMagnet(c, morphtronic::InDefensePosition);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29947751
