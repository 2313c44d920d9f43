// Blue-Eyes White Dragon + Blue-Eyes White Dragon + Blue-Eyes White Dragon
#include "families/blue_eyes.h"

namespace c23995346 {

constexpr Passcode id = 23995346;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, CARD_BLUEEYES_W_DRAGON, 3);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_BLUEEYES_W_DRAGON},
          .material_setcode = {SET_BLUE_EYES}};
}

}  // namespace c23995346
