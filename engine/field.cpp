// What the rules about the field share.
#include "field.h"

#include "game.h"
#include "piles.h"

namespace engine {

void NoteMonsterArrival(Card card, const Place& from) {
  card->home_controler = PLAYER_NONE;
  card->last_spell_zone = from.location == LOCATION_SZONE ? from.sequence : 0;
}

void RelocateTogether(const std::vector<Shift>& shifts) {
  auto slot = [](const Place& place) -> Card& {
    return Slot(place.controler, place.location, place.sequence);
  };
  for (const Shift& shift : shifts) slot(shift.card->place) = {};
  for (std::size_t i = 0; i < shifts.size(); ++i) {
    Relocate(shifts[i].card, shifts[i].to);
    // That emptied the card's old zone, which an earlier card may have taken.
    for (std::size_t j = 0; j < i; ++j) slot(shifts[j].to) = shifts[j].card;
  }
}

bool ResistsActor(Card card) {
  Effect effect = game().actor.effect;
  return effect && IsImmune(card, effect);
}

void RaiseOnAll(EventCode code, const Cards& cards) {
  if (cards.empty()) return;
  auto [effect, player] = game().actor;
  Event event = {code,  Group(cards), player, 0, effect, effect ? REASON_EFFECT : REASON_RULE,
                 player};
  for (Card card : cards) {
    Event own = event;
    own.eg = card;
    RaiseOn(card, own);
  }
  Raise(event);
}

}  // namespace engine
