// What the Subterror cards share: the Flip monsters that come out of the hand once their
// controller's face-up monsters are all turned face-down, and that turn themselves face-down again.
#pragma once

#include "card_script.h"

namespace subterror {

inline bool Is(Card c) { return c.IsSetCard(SET_SUBTERROR); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

inline bool HasNoFaceupMonster(Player player) {
  return !Duel::IsExistingMatchingCard(Own(player, LOCATION_MZONE).Where(&Card::IsFaceup));
}

// If a face-up monster you control is turned face-down, while you control no face-up monster: you
// can Special Summon this card from your hand in face-up Defense Position. Description 1.
inline void AddHandSummon(Card c, Passcode id) {
  auto condition = [](const Call& call) {
    return call.eg.IsExists([tp = call.tp](Card t) {
      return t.IsPreviousPosition(POS_FACEUP) && t.IsFacedown() && t.IsControler(tp);
    }) && HasNoFaceupMonster(call.tp);
  };
  auto target = [](const Call& call) {
    if (call.IsProbe()) {
      return step::CanSummonSelf(call, {.position = POS_FACEUP_DEFENSE}) &&
             HasNoFaceupMonster(call.tp);
    }
    return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  };
  auto operation = [](const Call& call) {
    step::SummonSelfWith(call, {.position = POS_FACEUP_DEFENSE});
  };
  OptionalTrigger(c, LOCATION_HAND, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

// You can change this card to face-down Defense Position, once while it stays on the field in a
// turn: the flag that counts it survives its being turned face-down. Description 2.
inline void AddSelfSet(Card c, Passcode id) {
  auto target = [id](const Call& call) {
    Card self = call.Handler();
    if (call.IsProbe()) return self.IsCanTurnSet() && !self.HasFlagEffect(id);
    self.RegisterFlagEffect(
        id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET) | RESET_PHASE | PHASE_END);
    Duel::SetOperationInfo(
        CATEGORY_POSITION,
        {.cards = self, .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
    return true;
  };
  auto operation = [](const Call& call) {
    if (Card self = step::FaceupSelf(call)) Duel::ChangePosition(self, POS_FACEDOWN_DEFENSE);
  };
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

}  // namespace subterror
