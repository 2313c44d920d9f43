// FLIP: you can target 1 monster on the field; destroy it. If this card is sent to the Graveyard
// by a card effect: you can send 1 Shaddoll card from your Deck to the Graveyard, except a card of
// this name. You can use only 1 effect of this card's name per turn, and only once that turn.
#include "families/shaddoll.h"

namespace c30328508 {

constexpr Passcode id = 30328508;

static bool sent(Card c) { return shaddoll::Is(c) && !c.IsCode(id); }

static void initial_effect(Card c) {
  OptionalFlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyTarget(Anyones(LOCATION_MZONE)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  shaddoll::SentByEffect(c, id)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, sent)))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SHADDOLL}};
}

}  // namespace c30328508
