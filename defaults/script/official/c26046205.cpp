// When this face-up Attack Position card is targeted for an attack: draw 1 card.
#include "card_script.h"

namespace c26046205 {

constexpr Passcode id = 26046205;

static bool condition(const Call& call) { return call.Handler().IsPosition(POS_FACEUP_ATTACK); }

static bool target(const Call& call) {
  return call.IsProbe() || step::Declare(call, CATEGORY_DRAW, Amount(call.tp, 1));
}

static void operation(const Call& call) { Duel::Draw(call.tp, 1, REASON_EFFECT); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26046205
