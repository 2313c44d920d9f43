// What the Gouki cards share: the search made when one of them goes from the field to the
// Graveyard, and the test of whether a Link monster points to a monster position.
#pragma once

#include "card_script.h"

namespace gouki {

inline bool Is(Card c) { return c.IsSetCard(SET_GOUKI); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

// If this card goes from the field to the Graveyard, for whatever reason: add a Gouki card of
// another name from the Deck to the hand.
inline Effect AddSearchFromField(Card c, Passcode id, CountCode count) {
  return OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, [id](Card t) { return Is(t) && !t.IsCode(id); })))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, count)
      .SetCondition(
          [](const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); })
      .Register();
}

// Whether the Link monster points to the Monster Zone of that sequence on the controller's side,
// seen from the player `tp`.
inline bool PointsTo(Card link, Player tp, Player controller, int sequence) {
  int bit = controller == tp ? sequence : sequence + 16;
  return ((static_cast<std::uint32_t>(link.GetLinkedZone()) >> bit) & 1) != 0;
}

}  // namespace gouki
