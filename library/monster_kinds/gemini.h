// Gemini monsters, which gain their effects by a second Normal Summon.
#pragma once

#include "script_api.h"

namespace Gemini {

// Until it is in Gemini status, the monster is a Normal Monster on the field.
void AddProcedure(Card c);
bool EffectStatusCondition(Effect e);

}  // namespace Gemini
