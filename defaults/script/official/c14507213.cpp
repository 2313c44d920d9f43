// Target 1 face-up monster your opponent controls: you can use it as Synchro Material this turn.
// You cannot conduct your Battle Phase the turn you activate this card.
#include "card_script.h"

namespace c14507213 {

constexpr Passcode id = 14507213;

static bool filter(Card c) {
  return c.IsFaceup() && c.IsCanBeSynchroMaterial() && !c.IsHasEffect(EFFECT_SYNCHRO_MATERIAL);
}

static bool target(const Call& call) {
  // The target may be moved to a monster of either side.
  if (call.chkc) return Both(LOCATION_MZONE).Where(filter).Matches(call.chkc);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Opposing(call.tp, LOCATION_MZONE).Where(filter));
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_SYNCHRO_MATERIAL, {}, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::ForgoBattlePhase(aux::Stringid(id, 1)))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14507213
