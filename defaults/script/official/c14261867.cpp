// Once per turn: change this card to face-down Defense Position. When it attacks a face-down
// Defense Position monster, its ATK becomes 2400 for that damage calculation.
#include "card_script.h"

namespace c14261867 {

constexpr Passcode id = 14261867;

// The use is counted by a flag that outlasts being turned face-down.
static bool postg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsCanTurnSet() && !c.HasFlagEffect(id);
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END & ~RESET_TURN_SET);
  Duel::SetOperationInfo(
      CATEGORY_POSITION,
      {.cards = c, .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void posop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE);
}

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  Card defender = c.GetBattleTarget();
  return c == Duel::GetAttacker() && defender &&
         defender.GetBattlePosition() == POS_FACEDOWN_DEFENSE;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (c) step::Give(c, c, EFFECT_SET_ATTACK_FINAL, 2400, RESET_PHASE | PHASE_DAMAGE_CAL);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  ForcedTrigger(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14261867
