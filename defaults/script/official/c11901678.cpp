// The listed Fiend + Red-Eyes Black Dragon. It has no effect of its own.
#include "families/red_eyes.h"

namespace c11901678 {

constexpr Passcode id = 11901678;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {CARD_SUMMONED_SKULL, CARD_REDEYES_B_DRAGON});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_REDEYES_B_DRAGON},
          .material_setcode = {SET_RED_EYES, SET_ARCHFIEND}};
}

}  // namespace c11901678
