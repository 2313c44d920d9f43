// 4 Level 5 monsters. When an opponent's monster declares an attack: you can destroy all cards
// your opponent controls. Once per turn, while the card this card names is among its materials:
// you can detach 1 material from this card, then target 1 face-up Xyz Monster your opponent
// controls; until the end of this turn, this card's name becomes that monster's original name, it
// gains ATK equal to that monster's original ATK, and it gains that monster's original effects.
#include "families/number.h"

namespace c11522979 {

constexpr Passcode id = 11522979;
constexpr Passcode kNamed = 2407234;

static bool descon(const Call& call) { return Duel::GetAttacker().IsControler(call.Opponent()); }

static Query theirs(const Call& call) { return Opposing(call.tp, LOCATION_ONFIELD); }

static bool copycon(const Call& call) {
  return call.Handler().GetOverlayGroup().IsExists([](Card c) { return c.IsCode(kNamed); });
}

static Query xyzs(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsFaceup() && m.IsType(TYPE_XYZ);
  });
}

static bool copytg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, xyzs(call));
}

static void copyop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc) return;
  int attack = std::max(tc.GetBaseAttack(), 0);
  number::TakeNameAndEffects(c, tc);
  step::Give(c, c, EFFECT_UPDATE_ATTACK, attack, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 4});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(descon)
      .Does(action::DestroyAll(theirs))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(copycon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(copytg)
      .SetOperation(copyop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}, .xyz_number = 69};
}

}  // namespace c11522979
