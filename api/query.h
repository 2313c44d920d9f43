#pragma once

#include "group.h"

// Which cards are meant: places on each side, a filter and exceptions. A card states it once, for
// its target test, its probe and its selection.
struct Query {
  Player player;
  Location own = LOCATION_NONE;
  Location opposing = LOCATION_NONE;
  Filter filter = {};
  std::vector<Card> exceptions = {};
  // A second filter, asked after `filter`: most queries are narrowed once or twice, and two
  // filters held side by side need no room of their own. A third and later are joined to this one.
  Filter then = {};

  // A narrower query. Several filters must all pass, in the order given.
  Query Where(Filter test) const&;
  Query Where(Filter test) &&;
  Query Except(Card card) const;
  Query Except(const Group& cards) const;

  bool Matches(Card card) const;
  bool Accepts(Card card) const;  // wherever it is
};

// Asked of every card that a search visits, so kept in line.
inline bool Query::Accepts(Card card) const {
  for (Card excepted : exceptions) {
    if (excepted == card) return false;
  }
  return filter(card) && then(card);
}

Query Own(Player player, Location places);
Query Opposing(Player player, Location places);  // those of the player's opponent
Query Both(Location places);
Query Places(Player player, Location own, Location opposing);
