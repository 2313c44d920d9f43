// While CARD_NECROVALLEY is on the field, when this card declares an attack: you can target 1
// face-up monster your opponent controls; change its battle position.
#include "families/gravekeepers.h"

namespace c25262697 {

constexpr Passcode id = 25262697;

static bool poscon() { return Duel::IsEnvironment(CARD_NECROVALLEY); }

static bool postg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCanChangePosition();
  });
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE, monsters);
}

static void posop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    Duel::ChangePosition(
        tc, {.faceup_attack = POS_FACEUP_DEFENSE, .faceup_defense = POS_FACEUP_ATTACK});
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_NECROVALLEY}};
}

}  // namespace c25262697
