// Cannot be Special Summoned from the Deck. If your opponent controls more monsters than you do,
// you can Special Summon this card from your hand. If this card is Normal or Special Summoned: you
// can Special Summon 1 card of this card's name from your hand.
#include "card_script.h"

namespace c1826676 {

constexpr Passcode id = 1826676;

static bool behind(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) <
         Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE);
}

static Query copies(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([](Card c) { return c.IsCode(id); })
      .Where(step::Summonable(call));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .WhileIn(LOCATION_DECK)
      .Register();

  FreeProcedure(c, LOCATION_HAND, behind).Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .Does(action::Summon(copies))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c1826676
