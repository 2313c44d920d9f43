// Once per turn by name: Tribute this card; draw 1 card and show it, then draw 1 more if it is
// Level 1.
#include "card_script.h"

namespace c14198496 {

constexpr Passcode id = 14198496;

static void operation(const Call& call) {
  if (Duel::Draw(call.tp, 1, REASON_EFFECT) == 0) return;
  Card drawn = Duel::GetOperatedGroup().GetFirst();
  Duel::ConfirmCards(call.Opponent(), drawn);
  if (drawn.IsLevel(1)) {
    Duel::BreakEffect();
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
  Duel::ShuffleHand(call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .Does(action::DrawUntargeted(1))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14198496
