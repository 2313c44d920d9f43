// If this card is Normal Summoned while it is the only monster you control and the opponent
// controls a monster: you can target 1 Set card in a Spell & Trap Zone; destroy it.
#include "card_script.h"

namespace c20351153 {

constexpr Passcode id = 20351153;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) <= 1 &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0;
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::DestroyFacedownTarget(Anyones(LOCATION_SZONE)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20351153
