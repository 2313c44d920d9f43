/*
 * Moves cards between the containers in each player's state and keeps a card's own place in step
 * with the container that holds it. Put drives this: it reports the move while the old place is
 * still readable, has TakeOut empty the old container, then writes the new place and inserts the
 * card. Zones are single slots mirrored by a bit in `taken`, while piles and overlays are ordered
 * lists whose indexes are their cards' sequences.
 */
#include "piles.h"

#include <algorithm>
#include <atomic>

#include "game.h"

namespace engine {
namespace {

constexpr Location kPiles =
    LOCATION_DECK | LOCATION_HAND | LOCATION_GRAVE | LOCATION_REMOVED | LOCATION_EXTRA;

// Shared by every duel, so that no two piles are ever given the same mark.
std::atomic<std::uint64_t> last_pile_mark{0};

void MarkPile(Player player, Location location) {
  game().players[player].pile_marks[PileNumber(location)] = NewPileMark();
}

// The Xyz materials of a card that lies in a pile are checked with the pile.
void MarkPileOf(Card host) {
  if (host && (host->place.location & kPiles))
    MarkPile(host->place.controler, host->place.location);
}

// Writes the sequences from `first` on, after the pile changed there. Every change to a pile
// renumbers what follows it, so the cards below it keep theirs.
void RenumberFrom(Cards& pile, std::size_t first) {
  for (std::size_t at = first; at < pile.size(); ++at) {
    pile[at]->place.sequence = static_cast<int>(at);
  }
}

// Leaves card->place as it was, since Put still reads the old location afterwards.
void TakeOut(Card card) {
  const Place& place = card->place;
  if (place.location == LOCATION_NONE) return;
  if (place.location & LOCATION_ONFIELD) {
    Card& slot = Slot(place.controler, place.location, place.sequence);
    // If another card has already been written into this slot, the slot and its bit now belong to
    // that card and stay.
    if (slot == card) {
      slot = {};
      game().players[place.controler].taken &= ~ZoneBit(place.location, place.sequence);
    }
    return;
  }
  if (place.location == LOCATION_OVERLAY) {
    NoteWriteTo(card->overlay_target);
    MarkPileOf(card->overlay_target);
  } else {
    MarkPile(place.controler, place.location);
  }
  Cards& pile = place.location == LOCATION_OVERLAY ? card->overlay_target->overlays
                                                   : Pile(place.controler, place.location);
  const auto first = std::ranges::find(pile, card);
  if (first != pile.end()) {
    // The index is taken before the erase invalidates the iterator. Removing index 2 of 5
    // renumbers the old 3 and 4 as 2 and 3.
    const auto changed = static_cast<std::size_t>(first - pile.begin());
    std::erase(pile, card);
    RenumberFrom(pile, changed);
  }
  // Cleared last, as it was needed above to find the host's list. Put then tells a material from a
  // pile card by it.
  card->overlay_target = {};
}

}  // namespace

Cards& Pile(Player player, Location location) {
  PlayerState& side = game().players[player];
  if (location == LOCATION_DECK) return side.deck;
  if (location == LOCATION_HAND) return side.hand;
  if (location == LOCATION_GRAVE) return side.grave;
  if (location == LOCATION_REMOVED) return side.banished;
  if (location == LOCATION_EXTRA) return side.extra;
  ThrowScriptError("that place is not a pile of cards");
}

Card& Slot(Player player, Location location, int sequence) {
  PlayerState& side = game().players[player];
  // A negative sequence wraps to a huge index, fails the bounds and ends in the script error.
  auto index = static_cast<std::size_t>(sequence);
  if (location == LOCATION_MZONE && index < side.monsters.size()) return side.monsters[index];
  if (location == LOCATION_SZONE && index < side.spells.size()) return side.spells[index];
  ThrowScriptError("there is no such zone");
}

void Put(Card card, Place place, Card host) {
  UnwindIfEnded();
  constexpr Location kDecks = LOCATION_DECK | LOCATION_EXTRA;
  if ((card->place.location & kDecks) || (place.location & kDecks)) {
    game().index.Touch();
  }
  // The offers' lists leave out some of what lies in these places.
  constexpr Location kOutOfReach = kDecks | LOCATION_GRAVE | LOCATION_REMOVED;
  if ((card->place.location | place.location) & kOutOfReach) {
    game().index.Moving(card, card->place.location, place.location);
  }
  if ((card->place.location & LOCATION_MZONE) || (place.location & LOCATION_MZONE)) {
    NoteMonsterChange();
  }
  if ((card->place.location & LOCATION_SZONE) || (place.location & LOCATION_SZONE)) {
    NoteEquipChange();
  }
  TakeOut(card);
  // Counts the cards that have a place: +1 on coming from LOCATION_NONE, -1 on going there, 0
  // between two places.
  game().placed += (place.location != LOCATION_NONE) - (card->place.location != LOCATION_NONE);
  NoteWriteTo(card);
  NoteWriteTo(host);
  card->place = place;
  if (place.location == LOCATION_NONE) return;
  if (place.location & LOCATION_ONFIELD) {
    Slot(place.controler, place.location, place.sequence) = card;
    game().players[place.controler].taken |= ZoneBit(place.location, place.sequence);
    return;
  }
  if (place.location == LOCATION_OVERLAY) {
    card->overlay_target = host;
    MarkPileOf(host);
  } else {
    MarkPile(place.controler, place.location);
  }
  Cards& pile = card->overlay_target ? host->overlays : Pile(place.controler, place.location);
  // kOnTop (-1) wraps to a huge value and so lands at the end: in a pile of 39, `at` is 39.
  // Sequence 0 puts the card at the bottom and renumbers the whole pile. The size no longer
  // includes this card, since TakeOut ran first.
  const auto sequence = static_cast<std::size_t>(place.sequence);
  const std::size_t at = sequence < pile.size() ? sequence : pile.size();
  pile.insert(pile.begin() + static_cast<std::ptrdiff_t>(at), card);
  RenumberFrom(pile, at);
}

// fetch_add returns the old value, so the first mark is 1. Relaxed order is enough, as only
// uniqueness matters.
std::uint64_t NewPileMark() { return last_pile_mark.fetch_add(1, std::memory_order_relaxed) + 1; }

void Renumber(Cards& pile) {
  for (Player player : BOTH_PLAYERS) {
    for (Location location :
         {LOCATION_DECK, LOCATION_HAND, LOCATION_GRAVE, LOCATION_REMOVED, LOCATION_EXTRA}) {
      // Matched by address, so the caller must pass the player's own container, not a copy. An
      // overlay list matches none and gets no mark.
      if (&Pile(player, location) == &pile) MarkPile(player, location);
    }
  }
  int sequence = 0;
  for (Card card : pile) card->place.sequence = sequence++;
}

// Monster sequence 5 gives MZONE | EMZONE; spell sequence 0 with pendulum_zone set gives SZONE |
// STZONE | PZONE.
Location LocationsOf(const Place& place) {
  if (place.location == LOCATION_MZONE) {
    return LOCATION_MZONE | (IsMainZone(place.sequence) ? LOCATION_MMZONE : LOCATION_EMZONE);
  }
  if (place.location != LOCATION_SZONE) return place.location;
  Location locations = LOCATION_SZONE;
  if (IsMainZone(place.sequence)) locations |= LOCATION_STZONE;
  if (place.sequence == kFieldZone) locations |= LOCATION_FZONE;
  if (place.pendulum_zone) locations |= LOCATION_PZONE;
  return locations;
}

Cards FieldCards() {
  Cards cards;
  Player first = game().turn.player;
  CollectCards(first, LOCATION_ONFIELD, cards);
  CollectCards(first.Opponent(), LOCATION_ONFIELD, cards);
  return cards;
}

}  // namespace engine
