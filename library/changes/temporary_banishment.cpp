/*
 * Banishes cards with a temporary reason, hands those that really arrived to DelayedOperation, and
 * by default brings them back to the field when the wait ends.
 */
#include "temporary_banishment.h"

#include "steps.h"

namespace aux {

Effect RemoveUntil(const Group& cards, Reason reason, const Call& call, Delay delay,
                   Position position) {
  if (Duel::Remove(cards, position, reason | REASON_TEMPORARY) == 0) return {};
  Group banished = cards & Duel::GetOperatedGroup();
  // A card whose move was turned elsewhere is not waited for.
  banished.Match([](Card card) { return card.IsLocation(LOCATION_REMOVED); });
  if (banished.empty()) return {};
  if (!delay.operation) delay.operation = DefaultFieldReturnOp;
  return DelayedOperation(banished, call, delay);
}

void DefaultFieldReturnOp(const Group& cards, const Call&) {
  for (Player player : BOTH_PLAYERS) {
    Group monsters = cards.Filter([player](Card card) {
      return card.IsPreviousControler(player) && card.IsPreviousLocation(LOCATION_MZONE);
    });
    int room = Duel::GetLocationCount(player, LOCATION_MZONE, {.user = player});
    // Only a shortage needs a choice: with 2 zones for 3 monsters, the player's 2 picks return
    // first and take the zones.
    if (room <= 0 || room >= monsters.size()) continue;
    for (Card card : step::Select(player, HINTMSG_TOFIELD, monsters, room)) {
      Duel::ReturnToField(card);
    }
  }
  for (Card card : cards) Duel::ReturnToField(card);
}

}  // namespace aux
