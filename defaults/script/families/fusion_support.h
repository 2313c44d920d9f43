// What the Spells that recover a Fusion Summon's cards share.
#pragma once

#include "card_script.h"

namespace fusion_support {

inline bool IsBasicSpell(Card c) { return c.IsCode(CARD_POLYMERIZATION); }

inline bool IsUsedMaterial(Card c) {
  return c.IsMonster() && c.IsReason(REASON_FUSION) && c.IsReason(REASON_MATERIAL);
}

}  // namespace fusion_support
