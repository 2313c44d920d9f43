// The S-Force monsters' cost, and the columns that they watch.
#include "card_script.h"

namespace SForce {

bool BanishCost(const Call& call) {
  static const Callback cost = Cost::Replaceable(
      Cost::Banish(Yours(LOCATION_HAND, [](Card c) { return c.IsSetCard(SET_S_FORCE); })));
  return static_cast<bool>(cost(call));
}

bool ColumnTarget(Effect e, Card card) {
  return card.GetColumnGroup().IsExists([tp = e.GetHandlerPlayer()](Card c) {
    return c.IsControler(tp) && c.IsFaceup() && c.IsMonster() && c.IsSetCard(SET_S_FORCE);
  });
}

}  // namespace SForce
