// If this card is Tribute Summoned: destroy all face-up Spells on the field.
#include "card_script.h"

namespace c2158562 {

constexpr Passcode id = 2158562;

static bool condition(const Call& call) { return call.Handler().IsTributeSummoned(); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::Forced(
          action::DestroyAll(Anyones(LOCATION_ONFIELD, aux::FaceupFilter(&Card::IsSpell)))))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2158562
