// You can Normal Summon 1 Constellar monster in addition to your Normal Summon.
#include "card_script.h"
#include "families/constellar.h"

namespace c17129783 {

constexpr Passcode id = 17129783;

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card monster) { return constellar::IsConstellar(monster); })
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CONSTELLAR}};
}

}  // namespace c17129783
