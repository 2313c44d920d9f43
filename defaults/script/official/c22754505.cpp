// When Summoned while you control its companion: Special Summon the named monster from the Deck,
// with its effects negated.
#include "card_script.h"

namespace c22754505 {

constexpr Passcode id = 22754505;
constexpr Passcode kRecruit = 58843503;
constexpr Passcode kCompanion = 25247218;

static bool is_companion(Card c) { return c.IsFaceup() && c.IsCode(kCompanion); }
static bool filter(Card c) { return c.IsCode(kRecruit); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(is_companion));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonWith(Yours(LOCATION_DECK, filter), step::ForceNegateOnArrival))
      .SetCondition(condition)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kRecruit, kCompanion}};
}

}  // namespace c22754505
