// Link Summons: as many monsters as the Link Rating, a Link Monster counting as one or as its own.
#pragma once

#include "material_options.h"

namespace Duel {

// Takes place when the chain has ended, with the materials that are still in place.
void LinkSummon(Player player, Card link, const MaterialOptions& options = {});

}  // namespace Duel

namespace Link {

struct Materials {
  MaterialFilter filter = {};
  int min = 1;
  int max = 99;
  MaterialSetCheck check = {};
  Callback condition = {};  // shaped like the value of an EFFECT_SPSUMMON_CONDITION
};
Effect AddProcedure(Card c, const Materials& materials);

}  // namespace Link

// What the value of an EFFECT_EXTRA_MATERIAL is asked, as `(Effect, const ExtraMaterial&)`.
//
// The effect's operation, `(Effect, Group materials, Group extra, Card summoned)`, must accept
// every selection that uses its offer; `extra` holds the materials that any such effect offered.
struct ExtraMaterial {
  enum Stage {
    kOffer,  // answer the Group of further candidates
    kUsed,   // the summon uses some of them
    kDone,   // follows every offer
  };
  Stage stage;
  Card summoned;
  SummonType type;
  Player player;
  Group used = {};
};
