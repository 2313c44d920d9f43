// When your opponent draws for their Draw Phase: look at the drawn card. If it is a Spell or Trap,
// discard it, or destroy 1 Spell or Trap your opponent controls.
#include "card_script.h"

namespace c12197543 {

constexpr Passcode id = 12197543;

static bool condition(const Call& call) {
  return call.ep == call.Opponent() && call.r == REASON_RULE;
}

static bool hidden_in_hand(Card c) { return c.IsLocation(LOCATION_HAND) && !c.IsPublic(); }

// The drawn cards are kept as they were drawn: one that has left the hand since is no longer one of
// them, though it may be in the hand again.
static bool target(const Call& call) {
  Group drawn = step::KeptEventCards(call, call.eg);
  if (call.IsProbe()) return drawn.IsExists(hidden_in_hand);
  Duel::SetTargetCard(drawn);
  Duel::SetPossibleOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 1));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.Opponent(), LOCATION_ONFIELD));
  return true;
}

static void activate(const Call& call) {
  Player opponent = call.Opponent();
  Group drawn = Duel::GetTargetCards(call.e).Filter(hidden_in_hand);
  if (drawn.empty()) return;
  Duel::ConfirmCards(call.tp, drawn);
  Query spells_traps = Own(opponent, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
  bool discard =
      drawn.FilterCount([](Card c) { return c.IsDiscardable(REASON_EFFECT); }) == drawn.size();
  bool destroy = Duel::IsExistingMatchingCard(spells_traps);
  if (!drawn.IsExists(&Card::IsSpellTrap) || (!discard && !destroy)) {
    Duel::ShuffleHand(opponent);
    return;
  }
  int choice = Duel::SelectEffect(
      call.tp, {{discard, aux::Stringid(id, 1)}, {destroy, aux::Stringid(id, 2)}});
  if (choice == 1) {
    Duel::SendtoGrave(drawn, REASON_EFFECT | REASON_DISCARD);
    return;
  }
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, spells_traps);
  Duel::HintSelection(chosen);
  Duel::Destroy(chosen, REASON_EFFECT);
  Duel::ShuffleHand(opponent);
}

static void initial_effect(Card c) {
  Effect peek = Activation(c, EVENT_DRAW)
                    .SetDescription(aux::Stringid(id, 0))
                    .SetCategory(CATEGORY_HANDES | CATEGORY_DESTROY)
                    .SetCondition(condition)
                    .SetTarget(target)
                    .SetOperation(activate)
                    .Register();
  step::KeepEventCardsFor(peek, [](Card, Player) { return true; });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12197543
