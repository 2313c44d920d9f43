// When Normal Summoned: Special Summon the named monster from the Deck. You must control its
// companion to activate and to resolve this effect.
#include "card_script.h"

namespace c23915499 {

constexpr Passcode id = 23915499;
constexpr Passcode kRecruit = 87526784;
constexpr Passcode kCompanion = 50319138;

static bool is_companion(Card c) { return c.IsFaceup() && c.IsCode(kCompanion); }
static bool filter(Card c) { return c.IsCode(kRecruit); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(is_companion));
}

static void operation(const Call& call) {
  if (!step::HasRoom(call.tp) || !condition(call)) return;
  Query recruits = Own(call.tp, LOCATION_DECK).Where(filter).Where(step::Summonable(call));
  if (Card monster = Duel::GetFirstMatchingCard(recruits)) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_DECK, filter)))
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kRecruit, kCompanion}};
}

}  // namespace c23915499
