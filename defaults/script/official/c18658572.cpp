// Once per turn, during your End Phase: turn the bottom card of your Deck over onto the top and
// reveal it; you can banish it face-down.
#include "card_script.h"

namespace c18658572 {

constexpr Passcode id = 18658572;

static bool condition(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0;
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group deck = Duel::GetFieldGroup(call.tp, LOCATION_DECK);
  if (deck.empty()) return;
  Card bottom = deck.GetMinGroup(&Card::GetSequence).cards.GetFirst();
  Duel::MoveSequence(bottom, 0);
  Duel::ConfirmDecktop(call.tp, 1);
  Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
  if (top && top.IsAbleToRemove(call.tp, POS_FACEDOWN) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    Duel::DisableShuffleCheck();
    Duel::Remove(top, POS_FACEDOWN, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18658572
