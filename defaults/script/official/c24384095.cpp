// If this card is Tributed from the field: you can add 1 Level 4 or lower WIND monster, except one
// of this name, from your Deck or Graveyard to your hand. You can only use this effect once per
// turn.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c24384095 {

constexpr Passcode id = 24384095;

static bool condition(const Call& call) {
  return graveyard_arrivals::WasOnField(call) && call.Handler().IsReason(REASON_RELEASE);
}

static bool filter(Card c) {
  return c.IsLevelBelow(4) && c.IsAttribute(ATTRIBUTE_WIND) && !c.IsCode(id);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .Does(action::Search(graveyard_arrivals::DeckOrGuardedGraveyard(filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c24384095
