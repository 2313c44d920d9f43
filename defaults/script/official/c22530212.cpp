// Once while this card is face-up on the field, when your opponent adds cards from their Deck to
// their hand, except by drawing: you can send them to the Graveyard, and if you do, inflict 800
// damage to your opponent.
#include "card_script.h"

namespace c22530212 {

constexpr Passcode id = 22530212;

static Group searched(const Call& call) {
  return call.eg.Filter([&call](Card c) {
    return c.IsControler(call.Opponent()) && c.IsPreviousLocation(LOCATION_DECK) &&
           !c.IsReason(REASON_DRAW);
  });
}

// The searched cards are kept as they reach the hand: one that has moved on since is not asked
// where it came from.
static bool tgcon(const Call& call) {
  return step::KeepEventCards(call, [&call](Card c) { return searched(call).IsContains(c); });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return true;
  Group g = step::KeptEventCards(call, call.eg);
  Duel::SetTargetCard(g);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(g));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 800));
  return true;
}

static void tgop(const Call& call) {
  Group g = Duel::GetTargetCards(call.e);
  if (g.empty()) return;
  Duel::SendtoGrave(g, REASON_EFFECT);
  if (g.IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); })) {
    Duel::Damage(call.Opponent(), 800, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_TO_HAND)
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_NO_TURN_RESET)
      .SetCountLimit(1)
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22530212
