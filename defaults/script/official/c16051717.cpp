// 1 Tuner + 1 or more non-Tuners. If Synchro Summoned with a Blackwing material, this card is a
// Tuner. Once per turn: target cards the opponent controls, up to the number of other Blackwing
// monsters you control; destroy them.
#include "families/blackwing.h"

namespace c16051717 {

constexpr Passcode id = 16051717;

static bool destg(const Call& call) {
  int others = Duel::GetMatchingGroupCount(blackwing::Controlled(call.tp).Except(call.Handler()));
  if (others == 0 && !call.chkc) return false;
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Opposing(call.tp, LOCATION_ONFIELD), 1, others);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();
  blackwing::AddTunerByMaterial(c);

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c16051717
