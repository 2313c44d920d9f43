// Must be Special Summoned from your hand while there are 5 or more LIGHT cards with different
// names in your Graveyard. Once per turn: you can banish 1 LIGHT monster from your Graveyard to
// target 1 face-down card your opponent controls; look at it, then put it on the top or bottom of
// the Deck.
#include "card_script.h"

namespace c30126992 {

constexpr Passcode id = 30126992;

static bool light(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT); }

static bool five_names(const Call& call) {
  Group lights = Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where(light));
  return lights.GetClassCount(&Card::GetCode) > 4;
}

static bool cfilter(Card c) { return light(c) && aux::SpElimFilter(c, {.faceup = true}); }

static bool filter(Card c) { return c.IsFacedown() && c.IsAbleToDeck(); }

static void tdop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsFacedown()) return;
  Duel::ConfirmCards(call.tp, tc);
  int place = Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
  Duel::SendtoDeck(tc, static_cast<DeckSequence>(place), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  FreeProcedure(c, LOCATION_HAND, five_names).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCountLimit(1)
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, cfilter)))
      .Does(action::ShuffleTargetIntoDeck(Theirs(LOCATION_ONFIELD, filter)))
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30126992
