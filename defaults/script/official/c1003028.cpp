// If you and your opponent each control a monster, and all face-up monsters you control are Level
// 4, you can Special Summon this card from your hand, once per turn this way. Cannot be used as Xyz
// Material for an Xyz Summon, except for the Xyz Summon of a Warrior monster.
#include "card_script.h"

namespace c1003028 {

constexpr Passcode id = 1003028;

static bool level4(Card c) { return c.IsFaceup() && c.IsLevel(4); }

static bool spcon(const Call& call) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE, LOCATION_NONE) == 0 ||
      Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) == 0) {
    return false;
  }
  Group faceup = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  return faceup.IsExists(level4) && !faceup.IsExists([](Card c) { return !level4(c); });
}

static bool xyzlimit(Effect, Card xyz) { return xyz && !xyz.IsRace(RACE_WARRIOR); }

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon).SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH).Register();

  SingleEffect(c, EFFECT_CANNOT_BE_XYZ_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(xyzlimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1003028
