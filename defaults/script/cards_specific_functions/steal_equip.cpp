// Taking control of a monster by equipping a card to it.
#include "card_script.h"

namespace aux {

bool CheckStealEquip(Card monster, Effect e, Player tp) {
  if (monster.IsFacedown() || !monster.IsControlerCanBeChanged() ||
      !monster.IsControler(tp.Opponent())) {
    return false;
  }
  if (e.GetHandler().IsLocation(LOCATION_SZONE)) return true;
  if (Duel::IsDuelType(DUEL_TRAP_MONSTERS_NOT_USE_ZONE) || !monster.IsType(TYPE_TRAPMONSTER)) {
    return true;
  }
  // One zone for the equip card, and one that the Trap Monster blocks.
  auto zones = [tp](LocationReason reason) {
    return Duel::GetLocationCount(tp, LOCATION_SZONE, {.user = tp, .reason = reason});
  };
  return zones(LOCATION_REASON_CONTROL) >= 1 && zones(LocationReason{}) >= 2;
}

}  // namespace aux
