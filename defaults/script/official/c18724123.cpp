// If you have no cards in your hand, this card can attack directly.
#include "families/infernity.h"

namespace c18724123 {

static bool condition(Effect e) { return infernity::HandIsEmpty(e.GetHandlerPlayer()); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_DIRECT_ATTACK).SetCondition(condition).Register();
}

Module Load() { return {.id = 18724123, .initial_effect = initial_effect}; }

}  // namespace c18724123
