// If this card is Normal, Special or Flip Summoned: target 1 face-up monster the opponent controls;
// this card's ATK and DEF become that monster's original ATK and DEF.
#include "card_script.h"

namespace c26376390 {

constexpr Passcode id = 26376390;

static bool target(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_NONE, HINTMSG_FACEUP,
                           Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc) return;
  int attack = tc.GetBaseAttack();
  int defense = tc.GetBaseDefense();
  step::Give(c, c, EFFECT_SET_ATTACK_FINAL, attack, RESET_EVENT | RESETS_STANDARD_DISABLE);
  step::Give(c, c, EFFECT_SET_DEFENSE_FINAL, defense, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26376390
