// When this card destroys an opponent's monster by battle and sends it to the Graveyard: you can
// Special Summon 1 copy of this card from your Deck.
#include "card_script.h"

namespace c22587018 {

constexpr Passcode id = 22587018;

static Query copies(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsCode(id); });
}

static void operation(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card copy = Duel::GetFirstMatchingCard(copies(call).Where(step::Summonable(call)));
  if (copy) Duel::SpecialSummon(copy, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdogcon)
      .Does(action::Summon(copies))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c22587018
