// What can befall a card on the field while a link that holds it waits: it is turned face-down and
// face-up again, or its controller's opponent takes it, and it is still the card that the link
// holds; or it is banished and returned, and it is a new card to the rules.
#pragma once

#include "board.h"

struct WhileItWaits {
  const char* what;
  void (*befalls)(Card);
};

inline void TurnFaceDownAndUp(Card card) {
  Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE);
  Duel::ChangePosition(card, POS_FACEUP_ATTACK);
}

inline void TakeIt(Card card) { Duel::GetControl(card, card.GetControler().Opponent()); }

inline void BanishAndReturn(Card card) {
  Duel::Remove(card, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
  Duel::ReturnToField(card);
}

inline constexpr WhileItWaits kTurnedFaceDownAndUp = {"turned face-down and up", TurnFaceDownAndUp};
inline constexpr WhileItWaits kTaken = {"taken", TakeIt};
inline constexpr WhileItWaits kBanishedAndReturned = {"banished and returned", BanishAndReturn};
