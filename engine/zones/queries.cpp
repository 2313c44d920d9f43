// Finding cards by place and filter.
#include <bit>

#include "game.h"
#include "piles.h"

namespace engine {
namespace {

// Visits the cards in a player's places until `visit` answers true, which it then answers too.
template <class Visit>
bool AnyCardIn(Player player, Location places, Visit&& visit) {
  if (places == LOCATION_NONE) return false;
  PlayerState& side = game().players[player];
  // Only the zones that Put marks as taken hold a card, lowest first as the row is numbered. A card
  // in a zone lies in its row, so a search of the whole row asks no more of its place.
  auto in_zones = [&](const auto& zones, Zones taken, Location row) {
    const bool whole_row = places & row;
    for (; taken != 0; taken &= taken - 1) {
      const Card card = zones[std::countr_zero(taken)];
      if (card && !card->being_summoned && (whole_row || (LocationsOf(card->place) & places)) &&
          visit(card)) {
        return true;
      }
    }
    return false;
  };
  auto in_pile = [&](Location location, const Cards& pile) {
    if (!(places & location)) return false;
    for (std::size_t i = 0; i < pile.size(); ++i) {
      if (visit(pile[i])) return true;
    }
    return false;
  };
  return ((places & kMonsterPlaces) &&
          in_zones(side.monsters, side.taken & kMonsterRowBits, LOCATION_MZONE)) ||
         ((places & kSpellPlaces) &&
          in_zones(side.spells, (side.taken & kSpellRowBits) >> kSpellShift, LOCATION_SZONE)) ||
         in_pile(LOCATION_HAND, side.hand) || in_pile(LOCATION_DECK, side.deck) ||
         in_pile(LOCATION_GRAVE, side.grave) || in_pile(LOCATION_REMOVED, side.banished) ||
         in_pile(LOCATION_EXTRA, side.extra);
}

// `also`, when given, is asked of each card that the query accepts, before what a filter assumed
// is undone.
template <class Visit>
bool AnyMatch(const Query& query, Visit visit, const Filter* also = nullptr) {
  auto& assumptions = game().assumptions;
  std::size_t assumed = assumptions.size();
  auto visit_match = [&](Card card) {
    bool matches = query.Accepts(card) && (!also || (*also)(card));
    if (assumptions.size() > assumed) assumptions.resize(assumed);
    return matches && visit(card);
  };
  return AnyCardIn(query.player, query.own, visit_match) ||
         AnyCardIn(query.player.Opponent(), query.opposing, visit_match);
}

}  // namespace

void CollectCards(Player player, Location places, Cards& into) {
  AnyCardIn(player, places, [&into](Card card) { return into.push_back(card), false; });
}

bool FindsAtLeast(const Query& query, int count, const Filter& also) {
  int lacking = count;
  auto enough = [&lacking](Card) { return --lacking == 0; };
  return count <= 0 || AnyMatch(query, enough, &also);
}

}  // namespace engine

using namespace engine;

// The cards go straight into the group's own list, which a kept body brings with room for them.
Group Duel::GetMatchingGroup(const Query& query) {
  Group found;
  std::vector<Card>& cards = found.body_->cards;
  AnyMatch(query, [&cards](Card card) { return cards.push_back(card), false; });
  if (cards.empty()) game().observer.Missed(query, 0);
  return found;
}

int Duel::GetMatchingGroupCount(const Query& query) {
  int count = 0;
  AnyMatch(query, [&count](Card) { return ++count, false; });
  if (count == 0) game().observer.Missed(query, 0);
  return count;
}

Card Duel::GetFirstMatchingCard(const Query& query) {
  Card first;
  AnyMatch(query, [&first](Card card) { return first = card, true; });
  return first;
}

bool Duel::IsExistingMatchingCard(const Query& query, int count) {
  int lacking = count;
  if (count <= 0 || AnyMatch(query, [&lacking](Card) { return --lacking == 0; })) return true;
  game().observer.Missed(query, count);
  return false;
}

Group Duel::GetFieldGroup(Player player, Location own, Location opposing) {
  return GetMatchingGroup({player, own, opposing});
}

int Duel::GetFieldGroupCount(Player player, Location own, Location opposing) {
  return GetMatchingGroupCount({player, own, opposing});
}

Card Duel::GetFieldCard(Player player, Location location, int sequence) {
  // An Extra Monster Zone answers to its sequence in the whole row as well.
  const Location numbering =
      location == LOCATION_EMZONE && !IsMainZone(sequence) ? LOCATION_MZONE : location;
  return GetFirstMatchingCard(Own(player, location).Where([numbering, sequence](Card card) {
    return SequenceWithin(numbering, card->place.sequence) == sequence;
  }));
}
