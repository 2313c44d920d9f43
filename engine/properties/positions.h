// Battle positions, and the faces of cards.
#pragma once

#include "state.h"

namespace engine {

// Face-up or face-down, for a card that has no battle position.
inline Position FaceOf(Position position) {
  return position & POS_FACEUP ? POS_FACEUP : POS_FACEDOWN;
}

// Under EFFECT_LIGHT_OF_INTERVENTION a monster takes face-up Defense Position instead of being Set.
bool MustStayFaceup(Card card, Player player);

// Turns a card on the field face-up. Its effects do not apply yet.
void TurnFaceUp(Card card, Position position);
// Turns a card on the field face-down and makes it forget what a face-down card does not keep.
void TurnFaceDown(Card card);

// Applies EFFECT_SET_POSITION. True when anything changed.
bool EnforcePositions();

}  // namespace engine
