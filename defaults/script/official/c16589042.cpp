// If this is the only card in your hand, you can Normal Summon it without Tributing.
#include "card_script.h"

namespace c16589042 {

constexpr Passcode id = 16589042;

static bool alone_in_hand(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) == 1;
}

static void initial_effect(Card c) {
  NoTributeProcedure(c, alone_in_hand)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16589042
