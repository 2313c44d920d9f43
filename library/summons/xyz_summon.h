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

// ---- An Xyz Summon by an effect, on top of one material
// No card other than `material` must be used as Xyz Material: none is, or it is the one.
bool MayBeSoleMaterial(Player player, Card material);
// Whether the call's effect could summon `xyz` from the Extra Deck on top of `material` alone: it
// may be the monster's material, and there is a zone for the monster once the material has left.
bool CanSummonOnTop(const Call& call, Card material, Card xyz);
// Records the material as the monster's, attaches it and Special Summons the monster as an Xyz
// Summon; with `pause`, the summon follows the attaching as a separate step. True when the monster
// arrived, and only then is its procedure complete.
bool SummonOnTop(const Call& call, Card material, Card xyz, bool pause = false);

}  // namespace Xyz
