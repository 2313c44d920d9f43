// When effects, flags and card relations end.
#pragma once

#include "state.h"

namespace engine {

// These things happened to the card: RESET_LEAVE, RESET_TOGRAVE, RESET_DISABLE ...
// Effects and flags with an id above spare_after, when it is not 0, are kept.
void ResetByEvent(Card card, ResetFlags happened, int spare_after = 0);
// The phase is over, its trigger effects included.
void ResetAtPhase(Phase phase);
void ResetAtChainEnd();

// A relation made by CreateRelation lasts while both cards stay where they were when it was made;
// one of them that left the field from there still counts until its next move, as its summon does.
bool IsStillAsRelated(Card card, int real_field_id);
// Ends the card's relations that one of the two cards has since left.
void EndRelationsOfFormerPlaces(Card card);

}  // namespace engine
