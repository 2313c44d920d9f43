// What the Trickstar cards share: the archetype test, and whether a card was sent to the Graveyard
// as material for a Trickstar Link Monster.
#pragma once

#include "card_script.h"

namespace trickstar {

inline bool Is(Card c) { return c.IsSetCard(SET_TRICKSTAR); }

// This card is in the Graveyard, used as material for a Trickstar Link Monster. With `only_link`
// being Link Material must be the whole reason; otherwise the reason need only include it.
inline bool SentAsLinkMaterial(const Call& call, bool only_link) {
  Card c = call.Handler();
  bool reason = only_link ? call.r == REASON_LINK : (call.r & REASON_LINK) != 0;
  Card link = c.GetReasonCard();
  return c.IsLocation(LOCATION_GRAVE) && reason && link && Is(link);
}

// The target of a revival: 1 Trickstar card in your Graveyard that the effect can Special Summon,
// with a free Monster Zone for it.
inline bool TargetRevival(const Call& call) {
  Query revivable = Own(call.tp, LOCATION_GRAVE).Where(Is).Where(step::Summonable(call));
  if (call.IsProbe()) return step::CanTargetWithRoom(call, revivable);
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, revivable);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

}  // namespace trickstar
