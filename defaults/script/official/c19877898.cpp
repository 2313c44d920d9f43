// The seventh stage of its line. While this card bears the mark that the previous stage gives it
// when summoning it, monsters your opponent controls lose 700 ATK and DEF.
#include "card_script.h"

namespace c19877898 {

constexpr Passcode id = 19877898;
constexpr Passcode kPreviousStage = 34830502;

static bool raised(Effect e) { return e.GetHandler().HasFlagEffect(id); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(raised)
      .SetValue(-700)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPreviousStage},
          .LVnum = 7,
          .LVset = SET_ULTIMATE_INSECT};
}

}  // namespace c19877898
