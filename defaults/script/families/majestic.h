// What the Majestic monsters share: they lend themselves only to Majestic Synchro Summons.
#pragma once

#include "card_script.h"

namespace majestic {

inline bool Is(Card c) { return c.IsSetCard(SET_MAJESTIC); }

// It cannot be Synchro Material, except for a Majestic Synchro Monster.
inline Effect AddSynchroLimit(Card c) {
  return SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue([](Effect, Card synchro) { return synchro && !Is(synchro); })
      .Register();
}

}  // namespace majestic
