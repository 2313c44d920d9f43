// When this card is destroyed by battle and sent to the Graveyard: Special Summon 2 Nordic Beast
// Tokens (Beast/EARTH/Level 3/ATK 0/DEF 0).
#include "families/nordic.h"

namespace c15394083 {

// Registers a forced trigger on destruction by battle and leaves the Token work to shared step
// helpers. The target step only declares two Tokens; whether they can be made is asked on
// resolution, and a failed check ends the effect with none.
constexpr Passcode id = 15394083;
constexpr Passcode kToken = id + 1;

// Built on the first call and then reused. It serves the check in operation, while MakeTokens
// receives just the passcode, 15394084.
static const MonsterData& token() {
  static const MonsterData data = {.code = kToken,
                                   .setcode = SET_NORDIC_BEAST,
                                   .type = TYPES_TOKEN,
                                   .attack = 0,
                                   .defense = 0,
                                   .level = 3,
                                   .race = RACE_BEAST,
                                   .attribute = ATTRIBUTE_EARTH};
  return data;
}

// A card destroyed by battle but sent elsewhere, such as banished, fails the location test and
// does not trigger.
static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE);
}

static bool target(const Call& call) {
  if (!call.IsProbe()) step::DeclareTokensSummonedBy(call.tp, 2);
  return true;
}

static void operation(const Call& call) {
  if (!step::CanMakeTokens(call.tp, token(), 2)) return;
  step::MakeTokens(call.tp, kToken, 2);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c15394083
