// What the rules about the field share.
#include "adjust.h"

#include "game.h"

namespace engine {

void NoteMonsterArrival(Card card, const Place& from) {
  card->home_controler = PLAYER_NONE;
  card->last_spell_zone = from.location == LOCATION_SZONE ? from.sequence : 0;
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
