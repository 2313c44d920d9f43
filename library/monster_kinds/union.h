// Union monsters, which equip themselves to another monster and come back.
#pragma once

#include "script_api.h"

struct UnionProcedure {
  // The equipping and the return show the card's own descriptions 0 and 1.
  bool own_descriptions = false;
};

namespace aux {

// Once per turn the monster may equip itself to a monster of its controller's that passes the
// filter, or Special Summon itself back.
void AddUnionProcedure(Card c, Filter filter, UnionProcedure procedure = {});
bool IsUnionState(Effect e);
bool CheckUnionEquip(Card union_monster, Card monster);
void SetUnionState(Card union_monster);  // after it was equipped

}  // namespace aux
