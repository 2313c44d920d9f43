// Target 1 monster in either Graveyard: Special Summon it to your field. This turn it cannot attack
// or activate its effects. You can activate only 1 card of this name per turn.
#include "card_script.h"

namespace c28958464 {

constexpr Passcode id = 28958464;

static void restrain(Card source, Card monster) {
  Effect no_attack = SingleEffect(source, EFFECT_CANNOT_ATTACK)
                         .SetDescription(aux::SystemString(3206))
                         .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                         .SetReset(RESETS_STANDARD_PHASE_END)
                         .RegisterOn(monster);
  no_attack.Clone()
      .SetDescription(aux::SystemString(3302))
      .SetCode(EFFECT_CANNOT_TRIGGER)
      .RegisterOn(monster);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .Does(action::SummonTargetWith(Anyones(LOCATION_GRAVE), restrain, {},
                                     action::Declared::kActivatingPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28958464
