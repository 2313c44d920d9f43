/*
 * Converts between cards and bits of a zone mask, as one player sees the field, for tests of
 * place, Link markers and adjacent moves.
 */
#include "card_zones.h"

namespace aux {

bool IsZone(Card card, Zones zones, Player player) {
  if (!card.IsOnField()) return false;
  int row = card.IsLocation(LOCATION_MZONE) ? 0 : 8;
  int side = card.IsControler(player) ? 0 : 16;
  // The opponent's Spell & Trap Zone 2 is bit 16 + 8 + 2 = 26.
  return zones >> (side + row + card.GetSequence()) & 1;
}

bool seqmovcon(const Call& call) { return call.Handler().CheckAdjacent(); }

void seqmovop(const Call& call) {
  Card c = call.Handler();
  // Asked again on resolution, since the card may have left, changed control or become immune by
  // then.
  if (c.IsRelateToEffect(call.e) && c.IsControler(call.tp) && !c.IsImmuneToEffect(call.e)) {
    c.MoveAdjacent(call.tp);
  }
}

Zones GetMMZonesPointedTo(Player player, const Filter& filter) {
  Zones zones = 0;
  for (Card card : Duel::GetFieldGroup(player, LOCATION_MZONE, LOCATION_MZONE)) {
    Zones pointed = card.GetLinkedZone(player);
    if (pointed && filter(card)) zones |= pointed;
  }
  // Drops pointed zones outside the Main Monster Zones.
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

}  // namespace aux
