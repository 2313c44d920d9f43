// When this card is destroyed by battle and sent to the Graveyard: you can Special Summon any
// number of copies of it from your Deck.
#include "card_script.h"

namespace c22873798 {

constexpr Passcode id = 22873798;

static Query copies(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsCode(id); });
}

static void operation(const Call& call) {
  int most = step::MostAtOnce(call.tp, Duel::GetLocationCount(call.tp, LOCATION_MZONE));
  if (most <= 0) return;
  Group chosen =
      step::Select(call.tp, HINTMSG_SPSUMMON, copies(call).Where(step::Summonable(call)), 1, most);
  Duel::SpecialSummon(chosen, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .Does(action::Summon(copies))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22873798
