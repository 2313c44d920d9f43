/*
 * Places Field Spells, answers questions about zones and linked cards, and banishes cards for a
 * while. Zones are bit masks as seen by one player, which IsZone spells out. RemoveUntil passes
 * the cards that really were banished to a delayed operation, and DefaultFieldReturnOp brings them
 * back when the caller gave no operation of its own.
 */
#include "placement.h"

bool Duel::PlaceFieldSpell(Card card, Player player, Player to) {
  return card && MoveToField(card, player, {.to = to, .location = LOCATION_FZONE});
}

bool Duel::ActivateFieldSpell(Card card, const Call& call) {
  if (!PlaceFieldSpell(card, call.tp)) return false;
  // A card without an activation effect is still placed and counts as a success, with no count
  // used or cost paid.
  if (Effect activation = card.GetActivateEffect()) {
    activation.UseCountLimit(call.tp);
    activation.GetCost()(call.With(activation));
  }
  return true;
}

namespace aux {

bool IsZone(Card card, Zones zones, Player player) {
  if (!card.IsOnField()) return false;
  int row = card.IsLocation(LOCATION_MZONE) ? 0 : 8;
  int side = card.IsControler(player) ? 0 : 16;
  // Each row takes 8 bits: the player's monsters from bit 0, their other zones from 8, and the
  // opponent's rows from 16 and 24. An opponent's card of sequence 2 outside the Monster Zone is
  // bit 16 + 8 + 2 = 26.
  return zones >> (side + row + card.GetSequence()) & 1;
}

bool seqmovcon(const Call& call) { return call.Handler().CheckAdjacent(); }

void seqmovop(const Call& call) {
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e) && c.IsControler(call.tp) && !c.IsImmuneToEffect(call.e)) {
    c.MoveAdjacent(call.tp);
  }
}

Zones GetMMZonesPointedTo(Player player, const Filter& filter) {
  Zones zones = 0;
  // Both sides are searched, because an opponent's Link monster can point to this player's zones
  // too.
  for (Card card : Duel::GetFieldGroup(player, LOCATION_MZONE, LOCATION_MZONE)) {
    Zones pointed = card.GetLinkedZone(player);
    if (pointed && filter(card)) zones |= pointed;
  }
  return zones & ZONES_MMZ;
}

Group zptgroup(const Group& cards, const Filter& filter, Card link) {
  return (cards & link.GetLinkedGroup()).Filter(filter);
}

bool zptgroupcon(const Group& cards, const Filter& filter, Card link) {
  return !zptgroup(cards, filter, link).empty();
}

Callback zptcon(Filter filter) {
  return [filter](const Call& call) { return zptgroupcon(call.eg, filter, call.Handler()); };
}

Effect RemoveUntil(const Group& cards, Reason reason, const Call& call, Delay delay,
                   Position position) {
  if (Duel::Remove(cards, position, reason | REASON_TEMPORARY) == 0) return {};
  Group banished = cards & Duel::GetOperatedGroup();
  // Cards that ended up somewhere other than the banished pile are dropped, so the delayed
  // operation does not wait for them.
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
    // The player is asked only if some but not all fit. With three monsters and two free zones
    // they pick two; with no zone or with three there is nothing to choose.
    if (room <= 0 || room >= monsters.size()) continue;
    Duel::Hint(HINT_SELECTMSG, player, HINTMSG_TOFIELD);
    for (Card card : monsters.Select(player, room)) Duel::ReturnToField(card);
  }
  // The picks above were returned first, so they take the free zones before this pass reaches the
  // rest.
  for (Card card : cards) Duel::ReturnToField(card);
}

}  // namespace aux
