// Effects that a card has from another, by EFFECT_TYPE_GRANT.
#pragma once

#include "state.h"

namespace engine {

struct Grant {
  Effect giver;
  Card receiver;
  Effect copy;  // of the giver's label object, on the receiver
};

// Gives each card that a grant covers its own copy of the granted effect, and takes back the
// copies that are no longer due. True when anything changed.
bool RefreshGrants();

// Adds the cards that a lasting effect might apply to now. Runs no callback.
void CollectCandidates(Effect effect, Cards& into);

}  // namespace engine
