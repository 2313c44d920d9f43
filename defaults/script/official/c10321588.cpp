// Once per turn: reveal the top card of your Deck. An Equip Spell is added to the hand; any other
// card goes to the bottom of the Deck.
#include "card_script.h"

namespace c10321588 {

constexpr Passcode id = 10321588;

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::GetDecktopGroup(call.tp, 1).IsExists(&Card::IsAbleToHand);
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) == 0) return;
  Duel::ConfirmDecktop(call.tp, 1);
  Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
  if (!top.IsEquipSpell()) {
    Duel::MoveSequence(top, SEQ_DECKBOTTOM);
    return;
  }
  Duel::DisableShuffleCheck();
  if (top.IsAbleToHand()) {
    Duel::SendtoHand(top, REASON_EFFECT);
    Duel::ShuffleHand(call.tp);
  } else {
    Duel::SendtoGrave(top, REASON_RULE);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10321588
