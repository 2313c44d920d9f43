// What the Vendread cards share: the Zombie monsters that feed them.
#pragma once

#include "card_script.h"

namespace vendread {

inline bool Is(Card c) { return c.IsSetCard(SET_VENDREAD); }
inline bool IsZombie(Card c) { return c.IsMonster() && c.IsRace(RACE_ZOMBIE); }

// The summon of a future Ritual material, face-down in Defense Position.
inline constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};

}  // namespace vendread
