// You can discard 1 card: send 1 Phantom Knights card from your Deck to the Graveyard, except a
// card of this name. If a Phantom Knights card you control is banished from your Graveyard: you
// can Special Summon this card from your Graveyard, but banish it when it leaves the field. You
// can use each effect of this card's name only once per turn.
#include "families/phantom_knights.h"

namespace c25538345 {

constexpr Passcode id = 25538345;

static Query sent(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return phantom_knights::IsCard(c) && !c.IsCode(id) && c.IsAbleToGrave();
  });
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return phantom_knights::IsCard(c) && c.IsPreviousLocation(LOCATION_GRAVE) && c.IsControler(tp);
  });
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::Discard())
      .Does(action::SendToGrave(sent))
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelfBanishedOnLeaving())
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_PHANTOM_KNIGHTS}};
}

}  // namespace c25538345
