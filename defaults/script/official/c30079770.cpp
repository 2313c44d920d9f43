// Gemini. Once summoned a second time: once per turn, at the end of the Battle Phase, if this card
// battled: you can inflict damage to your opponent equal to this card's original ATK.
#include "families/red_eyes.h"

namespace c30079770 {

constexpr Passcode id = 30079770;

static bool damcon(const Call& call) {
  return Gemini::EffectStatusCondition(call.e) && call.Handler().GetBattledGroupCount() > 0;
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), call.Handler().GetBaseAttack()));
  return true;
}

static void damop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    Duel::Damage(call.Opponent(), c.GetBaseAttack(), REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Gemini::AddProcedure(c);

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30079770
