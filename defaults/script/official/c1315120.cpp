// If you control no monsters and your opponent controls a monster, you can Special Summon this
// card from your hand. If this card is destroyed on the field and sent to the Graveyard: during the
// End Phase of this turn, you can add 1 TG monster from your Deck to your hand, except one of this
// card's name.
#include "families/tg.h"

namespace c1315120 {

constexpr Passcode id = 1315120;

static bool other_name(Card c) { return c.GetCode() != id; }

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) > 0;
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon).Register();
  tg::AddEndSearch<other_name>(c, 0);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TG}}; }

}  // namespace c1315120
