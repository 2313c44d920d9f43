// If the opponent controls 2 or more monsters, you can Normal Summon this card without Tributing.
#include "card_script.h"

namespace c18842395 {

constexpr Passcode id = 18842395;

static void initial_effect(Card c) {
  NoTributeProcedure(c, when::Exists(Theirs(LOCATION_MZONE), 2))
      .SetDescription(aux::Stringid(id, 0))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18842395
