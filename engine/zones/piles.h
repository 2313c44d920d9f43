// The bare containers: where cards lie. No rule is applied here.
#pragma once

#include "state.h"

namespace engine {

// The Deck, hand, Graveyard, banishment or Extra Deck; the last card is the top.
Cards& Pile(Player player, Location location);
// A Monster Zone or a Spell & Trap Zone.
Card& Slot(Player player, Location location, int sequence);

// Takes the card out of its container and puts it into the place: a free zone, or a pile at that
// sequence (on top when out of range). For LOCATION_OVERLAY, `host` is the Xyz monster.
void Put(Card card, Place place, Card host = {});
inline constexpr int kOnTop = -1;
// Writes each card's sequence after the pile was reordered.
void Renumber(Cards& pile);

// The place's real location with the symbolic ones that it lies in.
Location LocationsOf(const Place& place);
// The cards in a player's places, real or symbolic, apart from monsters still being summoned.
void CollectCards(Player player, Location places, Cards& into);
// Whether at least `count` of the cards that the query finds pass `also` as well, asked right
// after the query's own filters, as a further Where would ask it. It tells the observer nothing.
bool FindsAtLeast(const Query& query, int count, const Filter& also);
Cards FieldCards();  // both players', the turn player's first

}  // namespace engine
