// What the Topologic Link monsters share: whether a Special Summon put a monster in a zone that a
// Link monster points to.
#pragma once

#include "card_script.h"

namespace topologic {

// The monster went to a zone that the Link monster points to: it stands among the monsters that
// the Link monster points to, or, having already left the Monster Zone, it stood in such a zone.
inline bool SummonedWherePointed(Card summoned, Card link) {
  if (summoned.IsLocation(LOCATION_MZONE)) return link.GetLinkedGroup().IsContains(summoned);
  Zones zones = link.GetLinkedZone(summoned.GetPreviousControler());
  return (static_cast<std::uint32_t>(zones) >> summoned.GetPreviousSequence() & 1) != 0;
}

// For a trigger of a Special Summon: not of this card, and into a zone that a Link monster on
// either field points to.
inline bool SummonedIntoLinkedZone(const Call& call) {
  if (call.eg.IsContains(call.Handler())) return false;
  Group summoned = call.eg;
  Group links = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsLinkMonster));
  return links.IsExists([summoned](Card link) {
    return summoned.IsExists([link](Card m) { return SummonedWherePointed(m, link); });
  });
}

}  // namespace topologic
