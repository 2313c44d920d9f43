// What the GOAT variants of the summoning and card-flow spells and traps share.
#pragma once

#include "card_script.h"

namespace goat_card_flow {

// ---- Summons by excavation, which may be activated without looking at the Deck

// The player may Special Summon and send the top card of the Deck to the Graveyard: asked again as
// the card resolves.
inline bool CanExcavate(Player player) {
  return Duel::IsPlayerCanSpecialSummon(player) && Duel::IsPlayerCanDiscardDeck(player, 1);
}

// The activation also needs the player free to Special Summon from the Main Deck. Only the
// activation asks this: a player barred from it later still resolves the card.
inline bool CanActivateExcavation(Player player) {
  return CanExcavate(player) && !Duel::IsPlayerAffectedByEffect(player, CARD_EHERO_BLAZEMAN);
}

inline void DeclareExcavation() {
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

// Reveals the player's Deck from the top down to the first monster that can be Normal Summoned.
// That monster is Special Summoned and the cards above it are sent to the Graveyard, unless there
// is no room, it cannot be summoned or `refused` holds for it: then all the revealed cards go to
// the Graveyard for `reason`. With no such monster the whole Deck is revealed and shuffled.
inline void Excavate(const Call& call, const std::function<bool(Card)>& refused, Reason reason) {
  Player tp = call.tp;
  Group deck = Duel::GetFieldGroup(tp, LOCATION_DECK);
  int n = deck.size();
  Card found;
  for (Card c : deck) {
    if (c.IsSummonableCard() && (!found || c.GetSequence() > found.GetSequence())) found = c;
  }
  if (!found) {
    Duel::ConfirmDecktop(tp, n);
    Duel::ShuffleDeck(tp);
    return;
  }
  int revealed = n - found.GetSequence();
  Duel::ConfirmDecktop(tp, revealed);
  if (Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 && found.IsCanBeSpecialSummoned(call.e, tp) &&
      !refused(found)) {
    Duel::DisableShuffleCheck();
    if (revealed == 1) {
      Duel::SpecialSummon(found, tp);
    } else {
      Duel::SpecialSummonStep(found, tp);
      Duel::DiscardDeck(tp, revealed - 1, REASON_EFFECT);
      Duel::SpecialSummonComplete();
    }
    return;
  }
  Duel::DiscardDeck(tp, revealed, reason);
}

}  // namespace goat_card_flow
