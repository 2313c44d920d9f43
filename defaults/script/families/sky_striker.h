// What the Sky Striker cards share: the Spells that ask for empty Main Monster Zones, and that do
// more once their player's Graveyard holds 3 or more Spells.
#pragma once

#include "card_script.h"

namespace sky_striker {

inline bool Is(Card c) { return c.IsSetCard(SET_SKY_STRIKER); }

// The player controls no monster in a Main Monster Zone; the Extra Monster Zones do not matter.
inline bool MainZonesEmpty(const Call& call) {
  return !Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where([](Card m) { return m.GetSequence() < 5; }));
}

inline bool HasThreeSpellsInGraveyard(Player player) {
  return Duel::GetMatchingGroupCount(Own(player, LOCATION_GRAVE).Where(&Card::IsSpell)) >= 3;
}

// You can discard 1 Spell; Special Summon this card from your hand. The summon is declared as
// this card's, from the hand.
inline Effect AddSpellDiscardEntry(Card c, Passcode id) {
  return Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::DiscardOther(&Card::IsSpell))
      .Does(action::SummonSelf())
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) return step::CanSummonSelf(call);
        Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                               {.cards = call.Handler(), .count = 1, .param = LOCATION_HAND});
        return true;
      })
      .Register();
}

// Banishes 2 Spells from those places as a cost.
inline Callback BanishTwoSpells(Location places) {
  return [places](const Call& call) {
    Query spells =
        Own(call.tp, places).Where([](Card s) { return s.IsSpell() && s.IsAbleToRemoveAsCost(); });
    if (call.IsProbe()) return Duel::GetMatchingGroupCount(spells) >= 2;
    Duel::Remove(step::Select(call.tp, HINTMSG_REMOVE, spells, 2), POS_FACEUP, REASON_COST);
    return true;
  };
}

}  // namespace sky_striker
