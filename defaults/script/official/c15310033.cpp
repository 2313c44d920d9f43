// If you control no monsters and your opponent controls a monster, you can Special Summon this card
// from your hand. You can Special Summon this card this way only once per Duel.
#include "card_script.h"

namespace c15310033 {

constexpr Passcode id = 15310033;

static bool spcon(Effect, Card c) {
  Player tp = c.GetControler();
  return Duel::GetFieldGroupCount(tp, LOCATION_MZONE) == 0 &&
         Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_MZONE) > 0 &&
         Duel::GetLocationCount(tp, LOCATION_MZONE) > 0;
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_DUEL)
      .SetCondition(spcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15310033
