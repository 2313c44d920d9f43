// Xyz Summons: monsters of one Level, which are attached to the monster.
#pragma once

#include "material_options.h"

namespace Duel {

// Takes place when the chain has ended, with the materials that are still in place.
void XyzSummon(Player player, Card xyz, const MaterialOptions& options = {});

}  // namespace Duel

namespace Xyz {

constexpr int InfiniteMats = 99;

struct Materials {
  MaterialFilter filter = {};
  int level = 0;  // 0: any monster, with a Level or without
  int count = 2;
  int max = 0;  // 0: as count
  MaterialSetCheck check = {};
  // The other way to summon it: on top of 1 such monster, whose materials it takes over.
  MaterialFilter alternative = {};
  StringId description = STRING_NONE;
  Callback cost = {};  // of the other way; a payment that answers false calls the summon off
};
Effect AddProcedure(Card c, const Materials& materials);

// Whether the player may still back out while paying that cost.
bool ProcCancellable();

}  // namespace Xyz
