/*
 * Narrowing works on a copy, so a query kept by the caller stays as it was; only an expiring one
 * is changed in place.
 */
#include "query.h"

Query Query::Where(Filter test) const& { return Query(*this).Where(std::move(test)); }

Query Query::Where(Filter test) && {
  if (!test) return std::move(*this);
  if (!filter) {
    filter = std::move(test);
  } else if (!then) {
    then = std::move(test);
  } else {
    // With filters a, b and c, `filter` stays a and `then` becomes b && c, so c sees only cards
    // that passed both.
    then = [first = std::move(then), second = std::move(test)](Card card) {
      return first(card) && second(card);
    };
  }
  return std::move(*this);
}

Query Query::Except(Card card) const {
  Query narrower = *this;
  if (card) narrower.exceptions.push_back(card);
  return narrower;
}

Query Query::Except(const Group& cards) const {
  Query narrower = *this;
  for (Card card : cards) narrower.exceptions.push_back(card);
  return narrower;
}

bool Query::Matches(Card card) const {
  // The place is tested first, so filters run only on cards found there.
  return card.IsLocation(card.IsControler(player) ? own : opposing) && Accepts(card);
}

Query Own(Player player, Location places) { return {player, places, LOCATION_NONE}; }

Query Opposing(Player player, Location places) { return {player, LOCATION_NONE, places}; }

// Both sides get the same places, so either player would match alike.
Query Both(Location places) { return {PLAYER_0, places, places}; }

Query Places(Player player, Location own, Location opposing) { return {player, own, opposing}; }
