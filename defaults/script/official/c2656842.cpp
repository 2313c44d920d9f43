// You cannot Special Summon monsters, except Insect monsters, while this card is in your Monster
// Zone. If this card is Normal or Special Summoned: you can Special Summon 1 card of this name from
// your Deck, hand or Graveyard. You can use this effect of this card's name only once per turn.
#include "families/beetrooper.h"

namespace c2656842 {

constexpr Passcode id = 2656842;

static Query copies(const Call& call) {
  return step::GraveGuarded(
      call, Own(call.tp, LOCATION_DECK | LOCATION_HAND | LOCATION_GRAVE).Where([](Card c) {
        return c.IsCode(id);
      }));
}

static void initial_effect(Card c) {
  beetrooper::LockNonInsects(c);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(copies, {}, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c2656842
