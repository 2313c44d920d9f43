// Once per turn, if you have no cards in your hand: you can draw 1 card and reveal it. If it is a
// monster, inflict damage to your opponent equal to its Level x 200; otherwise you take 500
// damage.
#include "families/infernity.h"

namespace c13582837 {

constexpr Passcode id = 13582837;

static void operation(const Call& call) {
  if (!infernity::HandIsEmpty(call.tp)) return;
  Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
  if (!top) return;
  Duel::ConfirmCards(call.Opponent(), top);
  Duel::BreakEffect();
  if (top.IsMonster()) {
    Duel::Damage(call.Opponent(), top.GetLevel() * 200, REASON_EFFECT);
  } else {
    Duel::Damage(call.tp, 500, REASON_EFFECT);
  }
  Duel::ShuffleHand(call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW | CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetCondition(infernity::YourHandIsEmpty)
      .Does(action::DrawUntargeted(1))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13582837
