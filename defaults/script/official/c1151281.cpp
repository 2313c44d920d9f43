// FLIP: you can send 1 card from your Deck to the Graveyard. You can use this effect of this card's
// name only once per turn. If a face-up monster you control is turned face-down, while you control
// no face-up monster: you can Special Summon this card from your hand in face-up Defense Position.
// Once per turn: you can change this card to face-down Defense Position.
#include "families/subterror.h"

namespace c1151281 {

constexpr Passcode id = 1151281;

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetType(EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP | EFFECT_TYPE_TRIGGER_O)
      .Does(action::SendToGrave(Yours(LOCATION_DECK)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  subterror::AddHandSummon(c, id);
  subterror::AddSelfSet(c, id);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1151281
