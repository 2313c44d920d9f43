// You can Special Summon this card from your hand to a column that has 2 or more cards in it. You
// can only Special Summon this card's name this way once per turn. You can banish 1 Mekk-Knight
// monster from your Graveyard, then target 1 Spell/Trap in this card's column; destroy it.
#include "families/mekk_knight.h"

namespace c29415459 {

constexpr Passcode id = 29415459;

static Query in_column(const Call& call) {
  Group column = call.Handler().GetColumnGroup();
  return Both(LOCATION_ONFIELD).Where([column](Card c) {
    return c.IsSpellTrap() && column.IsContains(c);
  });
}

static void initial_effect(Card c) {
  mekk_knight::AddColumnProcedure(c, id);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyTarget(in_column))
      .SetCost(Cost::Banish(Yours(LOCATION_GRAVE, mekk_knight::IsMonster)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MEKK_KNIGHT}};
}

}  // namespace c29415459
