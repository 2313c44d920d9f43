// What the Tindangle cards share: the archetype test, and whether a card was sent to the Graveyard
// as Link Material for a Tindangle Link Monster.
#pragma once

#include "card_script.h"

namespace tindangle {

inline bool Is(Card c) { return c.IsSetCard(SET_TINDANGLE); }

// This card went to the Graveyard for no reason but being Link Material of a Tindangle monster.
inline bool SentAsLinkMaterial(const Call& call) {
  Card link = call.Handler().GetReasonCard();
  return call.r == REASON_LINK && link && Is(link);
}

}  // namespace tindangle
