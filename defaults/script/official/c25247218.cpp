// If only the opponent controls a monster, you can Normal Summon this card without Tributing.
#include "card_script.h"

namespace c25247218 {

constexpr Passcode id = 25247218;

static bool ntcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0;
}

static void initial_effect(Card c) {
  NoTributeProcedure(c, ntcon).SetDescription(aux::Stringid(id, 0)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25247218
