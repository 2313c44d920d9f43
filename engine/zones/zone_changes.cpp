// Cards changing zones within their row.
#include <algorithm>

#include "log.h"
#include "piles.h"
#include "zones.h"

namespace engine {
namespace {

Zones AdjacentZones(Card card) {
  auto [player, location, sequence, position, pendulum] = card->place;
  if (!(location & LOCATION_ONFIELD) || !IsMainZone(sequence)) return 0;
  Zones zones = 0;
  for (int next : {sequence - 1, sequence + 1}) {
    // At column 0 the left neighbour, -1, passes IsMainZone but is turned down by IsZoneOpen; at
    // column 4 the right one, 5, fails IsMainZone.
    if (IsMainZone(next) && IsZoneOpen(player, location, next)) zones |= ZoneBit(location, next);
  }
  return zones;
}

void MoveInRow(Card card, int sequence) {
  Place place = card->place;
  place.sequence = sequence;
  place.pendulum_zone = false;
  Relocate(card, place);
}

void ShuffleRow(const Group& cards, Player player, Location location) {
  Cards row;
  std::vector<Place> places;
  for (Card card : cards) {
    const Place& place = card->place;
    if (place.controler != player || place.location != location) continue;
    if (!IsMainZone(place.sequence)) continue;
    row.push_back(card);
    // Copied, because the loop below overwrites the cards' sequences. Only `row` is shuffled: A,
    // B, C from zones 0, 2, 4 drawn as C, A, B puts C in 0, A in 2 and B in 4. The same zones stay
    // filled, so `taken` needs no update.
    places.push_back(place);
  }
  game().random.Shuffle(row);
  if (location == LOCATION_MZONE) NoteMonsterChange();
  for (std::size_t i = 0; i < row.size(); ++i) {
    row[i]->place.sequence = places[i].sequence;
    Slot(player, location, places[i].sequence) = row[i];
  }
}

}  // namespace
}  // namespace engine

using namespace engine;

bool Duel::MoveSequence(Card card, int sequence) {
  RequireMayAct("MoveSequence");
  Place place = card->place;
  if (place.location == LOCATION_DECK) {
    if (sequence == SEQ_DECKTOP) {
      MoveToDeckTop(card);
    } else {
      // Any sequence other than SEQ_DECKTOP means the bottom.
      MoveToDeckBottom(card);
    }
    return true;
  }
  if (!(place.location & LOCATION_ONFIELD)) return false;
  // A card in the Field Zone stays there, and others in this row move only to main zones. A
  // monster may also go to an open Extra Monster Zone.
  if (place.location == LOCATION_SZONE && (place.sequence == kFieldZone || !IsMainZone(sequence)))
    return false;
  if (!IsZoneOpen(place.controler, place.location, sequence)) return false;
  Log(card, " moves to zone ", sequence);
  MoveInRow(card, sequence);
  FlushEvents();
  return true;
}

bool Duel::SwapSequence(Card a, Card b) {
  RequireMayAct("SwapSequence");
  Place first = a->place, second = b->place;
  if (a == b || !(first.location & LOCATION_ONFIELD) || first.location != second.location ||
      first.controler != second.controler) {
    return false;
  }
  // The larger sequence answers for both: 1 and 6 give 6, which is no main zone, so the swap is
  // refused.
  if (first.location == LOCATION_SZONE && !IsMainZone(std::max(first.sequence, second.sequence)))
    return false;
  if (ResistsActor(a) || ResistsActor(b)) return false;
  Log(a, " and ", b, " swap zones");
  // Both targets come from the copies taken above, so moving `a` first does not change where `b`
  // goes.
  MoveInRow(a, second.sequence);
  MoveInRow(b, first.sequence);
  FlushEvents();
  return true;
}

void Duel::ShuffleSetCard(const Group& cards) {
  RequireMayAct("ShuffleSetCard");
  Log(cards, " are shuffled among their zones");
  for (Player player : BOTH_PLAYERS) {
    for (Location row : {LOCATION_MZONE, LOCATION_SZONE}) ShuffleRow(cards, player, row);
  }
}

bool Card::CheckAdjacent() const { return AdjacentZones(*this) != 0; }

void Card::MoveAdjacent(Player player) const {
  RequireMayAct("MoveAdjacent");
  Zones zones = AdjacentZones(*this);
  if (!zones) return;
  Player chooser = player.IsReal() ? player : (*this)->place.controler;
  Location row = GetLocation();
  // The mask is read from the chooser's side, where the other player's zones start at bit 16.
  if ((*this)->place.controler != chooser) zones <<= kOpponentShift;
  Duel::Hint(HINT_SELECTMSG, chooser, HINTMSG_TOZONE);
  // The last argument excludes zones, so ~zones leaves just the neighbours on offer. SequenceOf
  // drops side and row: the opponent's spell zone 3 is bit 16 + 8 + 3 = 27, and 27 % 8 = 3.
  Duel::MoveSequence(*this, SequenceOf(Duel::SelectDisableField(chooser, 1, row, row, ~zones)));
}
