// Activate only while a player has 6 or more cards in their hand and on their field together: each
// player sends cards from their hand and field to the Graveyard until they have 5. This card counts
// among its controller's cards but cannot be sent.
#include "card_script.h"

namespace c504700100 {

constexpr Passcode id = 504700100;

constexpr Location kHandAndField = LOCATION_HAND | LOCATION_MZONE | LOCATION_SZONE;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, kHandAndField, LOCATION_NONE) >= 6 ||
         Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, kHandAndField) >= 6;
}

static void activate(const Call& call) {
  Group sent;
  for (Player player : {call.tp, call.Opponent()}) {
    int held = Duel::GetFieldGroupCount(player, kHandAndField, LOCATION_NONE);
    if (held < 6) continue;
    sent.Merge(step::Select(player, HINTMSG_TOGRAVE,
                            Own(player, kHandAndField).Except(call.Handler()), held - 5));
  }
  Duel::SendtoGrave(sent, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700100
