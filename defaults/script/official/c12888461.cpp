// When Normal Summoned: Special Summon a Level 6 or lower Fish from the hand in Defense Position;
// it is banished when it leaves the field. Once per turn, if banished: Special Summon this card in
// Defense Position.
#include "card_script.h"

namespace c12888461 {

constexpr Passcode id = 12888461;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool filter(Card c) { return c.IsLevelBelow(6) && c.IsRace(RACE_FISH); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonWith(Yours(LOCATION_HAND, filter), step::BanishOnLeaving, kInDefense))
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelf(kInDefense, action::Declared::kActivatingPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12888461
