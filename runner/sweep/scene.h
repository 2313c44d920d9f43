// The board on which one round begins.
#pragma once

#include "dice.h"
#include "subject.h"

namespace runner {

inline constexpr Player kSubjectsOwner = PLAYER_0;

struct Scene {
  engine::Cards copies;  // of the subject
  engine::Cards cues;    // cards whose deeds bring about an event that the subject answers
};

// Lays out the running duel, with a copy of the subject where `focus`, if given, can come about.
Scene LayOutScene(const Subject& subject, const ActivatedEffect* focus, Dice& dice);

}  // namespace runner
