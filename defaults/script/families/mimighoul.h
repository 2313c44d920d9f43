// What the Mimighoul cards share: the summon of a monster face-down to the opponent's field, the
// hand-over of a card to its controller's opponent, and the turn of a face-down monster face-up.
#pragma once

#include "card_script.h"

namespace mimighoul {

inline bool Is(Card c) { return c.IsSetCard(SET_MIMIGHOUL); }

inline SummonOptions OpposingFacedown(Player tp) {
  return {.to = tp.Opponent(), .position = POS_FACEDOWN_DEFENSE};
}

// Whether the player may summon the monster face-down to the opponent's field now.
inline bool CanSummonToOpponent(Effect e, Player tp, Card c) {
  return Duel::GetLocationCount(tp.Opponent(), LOCATION_MZONE, {.user = tp}) > 0 &&
         c.IsCanBeSpecialSummoned(e, tp, OpposingFacedown(tp));
}

inline bool OpponentHasRoom(Player tp) {
  return Duel::GetLocationCount(tp.Opponent(), LOCATION_MZONE, {.user = tp}) > 0;
}

// The summon, and the player is shown the card once it is there.
inline bool SummonToOpponent(Player tp, Card c) {
  if (Duel::SpecialSummon(c, tp, OpposingFacedown(tp)) == 0) return false;
  Duel::ConfirmCards(tp, c);
  return true;
}

// The target step of a hand-over: it is declared only while the card can change control.
inline void DeclareHandOver(const Call& call) {
  Card c = call.Handler();
  if (c.IsAbleToChangeControler()) Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(c));
}

// The card goes to the effect's player's opponent, for good, if it is still related.
inline void HandOver(const Call& call) {
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e)) Duel::GetControl(c, call.Opponent());
}

// The player turns the monster face-up, in the position of their choice.
inline void TurnFaceup(Player tp, Card monster) {
  Position allowed = (POS_FACEUP_ATTACK | POS_FACEUP_DEFENSE) & ~monster.GetPosition();
  Position position = Duel::SelectPosition(tp, monster, allowed);
  Duel::ChangePosition(monster, position);
}

inline bool InMainPhase(const Call&) { return Duel::IsMainPhase(); }

}  // namespace mimighoul
