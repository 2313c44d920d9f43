// This card's name is treated as that of the Spyral agent while it is in the Monster Zone or the
// Graveyard. Once per turn: target 1 card your opponent controls and declare a card type; reveal
// the top card of your opponent's Deck, and if it is of that type, destroy the target.
#include "families/spyral.h"

namespace c20584712 {

constexpr Passcode id = 20584712;

static bool target(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.chkc) return cards.Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, cards) && spyral::OpponentHasDeck(call.tp);
  spyral::DeclareType(call);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, cards);
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, TheCards(targets, call.tp));
  return true;
}

static void operation(const Call& call) {
  if (!spyral::OpponentHasDeck(call.tp)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (spyral::RevealMatchesDeclared(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  spyral::AddNameChange(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {spyral::kBorrowedName}};
}

}  // namespace c20584712
