// 3 Level 4 monsters. If this card is Special Summoned: negate the effects of all other face-up Xyz
// Monsters on the field. Once per turn: you can target 1 other face-up Xyz Monster on the field;
// until the end of this turn, this card's name becomes that monster's original name, and it gains
// that monster's original effects. You can use this effect of this card's name only once per turn.
#include "families/number.h"

namespace c2407234 {

constexpr Passcode id = 2407234;

static void disop(const Call& call) {
  Card c = call.Handler();
  Group negated = Duel::GetMatchingGroup(
      Both(LOCATION_MZONE)
          .Where([](Card m) { return m.IsFaceup() && m.IsType(TYPE_XYZ) && !m.IsDisabled(); })
          .Except(c));
  for (Card monster : negated) step::NegateMonster(c, monster);
}

static Query xyzs(const Call& call) {
  return Both(LOCATION_MZONE)
      .Where([](Card m) { return m.IsFaceup() && m.IsType(TYPE_XYZ); })
      .Except(call.Handler());
}

static bool copytg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, xyzs(call));
}

static void copyop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc) return;
  number::TakeNameAndEffects(c, tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 3});

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetOperation(disop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(copytg)
      .SetOperation(copyop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 69}; }

}  // namespace c2407234
