// A card's properties at one moment, for a chain link or for after it has left the field.
#include "game.h"
#include "piles.h"

namespace engine {
namespace {

// The narrowest name of the place: the symbolic one where it has one.
Location SymbolicLocation(const Place& place) {
  for (Location part :
       {LOCATION_FZONE, LOCATION_PZONE, LOCATION_STZONE, LOCATION_MMZONE, LOCATION_EMZONE}) {
    if (LocationsOf(place) & part) return part;
  }
  return place.location;
}

}  // namespace
}  // namespace engine

using namespace engine;

CardSnapshot CardSnapshot::Of(Card card) {
  const Place place = card->place;
  const Location symbolic = SymbolicLocation(place);
  const std::vector<Passcode> names = card.GetCodes();
  return {.code = names.front(),
          .code2 = names.size() > 1 ? names[1] : 0,
          .setcodes = card.GetSetCard(),
          .controler = place.controler,
          .location = place.location,
          .location_symbolic = symbolic,
          .sequence = place.sequence,
          .sequence_symbolic = SequenceWithin(symbolic, place.sequence),
          .position = place.position,
          .type = card.GetType(),
          .attribute = card.GetAttribute(),
          .race = card.GetRace(),
          .level = card.GetLevel(),
          .rank = card.GetRank(),
          .lscale = card.GetLeftScale(),
          .link = card.GetLink(),
          .attack = card.GetAttack(),
          .defense = card.GetDefense(),
          .status = card->status,
          .summon_location =
              card->summon_location & ~(LOCATION_FZONE | LOCATION_PZONE | LOCATION_STZONE),
          .summon_type = card->summon_type,
          .summon_proc_complete = card.IsStatus(STATUS_PROC_COMPLETE)};
}
