// Draw 1 card. If your opponent controls a face-up Spirit monster, you can draw 2 cards instead.
#include "card_script.h"

namespace c30461781 {

// The number of cards is settled at activation: target passes the player and amount to
// AimAtPlayer, and the operation takes no arguments of its own.
constexpr Passcode id = 30461781;

static bool spirit(Card c) { return c.IsFaceup() && c.IsType(TYPE_SPIRIT); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  int amount = 1;
  // The prompt comes last, so the choice appears only with at least 2 cards in the Deck and a
  // face-up Spirit opposite. Option index 1 draws 2.
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 1 &&
      Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where(spirit)) &&
      Duel::SelectOption(call.tp, {aux::Stringid(id, 0), aux::Stringid(id, 1)}) == 1) {
    amount = 2;
  }
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, amount);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTarget(target)
      .SetOperation([](const Call&) { step::DrawTargetPlayer(); })
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_card_types = {TYPE_SPIRIT}};
}

}  // namespace c30461781
