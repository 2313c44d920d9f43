// The rules of Union, Gemini and Spirit monsters.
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

namespace Gemini {

// Until it is in Gemini status, the monster is a Normal Monster on the field.
void AddProcedure(Card c);
bool EffectStatusCondition(Effect e);

}  // namespace Gemini

namespace Spirit {

struct ReturnEffects {
  Effect mandatory;
  Effect optional;  // takes the other's place under EFFECT_SPIRIT_MAYNOT_RETURN
};

// The monster returns to the hand in the End Phase of a turn in which such an event befell it.
ReturnEffects AddProcedure(Card c, AnyOf<EventCode> events);
bool MandatoryReturnTarget(const Call& call);
bool OptionalReturnTarget(const Call& call);

}  // namespace Spirit
