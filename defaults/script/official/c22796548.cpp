// Once per turn: pay 500 Life Points and declare 1 card name that is not an Extra Deck monster's;
// reveal the top card of your Deck, and if it is the declared card, add it to your hand. Otherwise,
// send it to the Graveyard.
#include "card_script.h"

namespace c22796548 {

constexpr Passcode id = 22796548;

static bool target(const Call& call) {
  if (call.IsProbe() &&
      !(Duel::IsPlayerCanDiscardDeck(call.tp, 1) &&
        Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(&Card::IsAbleToHand)))) {
    return false;
  }
  return step::DeclareCardName(call, id, {TYPE_EXTRA, OPCODE_ISTYPE, OPCODE_NOT});
}

static void operation(const Call& call) {
  if (!Duel::IsPlayerCanDiscardDeck(call.tp, 1)) return;
  Duel::ConfirmDecktop(call.tp, 1);
  Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
  Passcode declared = Duel::GetChainInfo().target_param;
  Duel::DisableShuffleCheck();
  if (top.IsCode(declared) && top.IsAbleToHand()) {
    Duel::SendtoHand(top, REASON_EFFECT);
    Duel::ShuffleHand(call.tp);
  } else {
    Duel::SendtoGrave(top, REASON_EFFECT | REASON_EXCAVATE);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetCost(Cost::PayLP(500))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22796548
