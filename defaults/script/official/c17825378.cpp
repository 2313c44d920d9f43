// Pendulum Scale: while this card is in your Pendulum Zone, you can use the cards in your Pendulum
// Zones as Fusion Material for the Fusion Summon of a DARK Fusion monster. Monster effect: if this
// card is sent to the Graveyard or added face-up to the Extra Deck as Fusion Material: you can
// place 1 Predator Counter each on up to as many monsters on the field as there are cards in your
// Monster Zone; a monster above Level 1 with a Predator Counter becomes Level 1.
#include "families/predaplant.h"

namespace c17825378 {

constexpr Passcode id = 17825378;

static bool for_dark(Effect, Card fusion) { return fusion && fusion.IsAttribute(ATTRIBUTE_DARK); }

static bool ctcon(const Call& call) {
  Card c = call.Handler();
  return (call.r & REASON_FUSION) == REASON_FUSION && c.IsFaceup() &&
         c.IsLocation(LOCATION_GRAVE | LOCATION_EXTRA);
}

static Query countable() { return Both(LOCATION_MZONE).Where(predaplant::CanTakeCounter); }

static bool cttg(const Call& call) {
  if (!call.IsProbe()) return true;
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) > 0 &&
         Duel::IsExistingMatchingCard(countable());
}

static void ctop(const Call& call) {
  int n = Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE);
  if (n == 0) return;
  Group chosen = step::Select(call.tp, HINTMSG_COUNTER, countable(), 1, n);
  for (Card monster : chosen) predaplant::PlaceCounter(call.Handler(), monster);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  FieldEffect(c, LOCATION_PZONE, EFFECT_EXTRA_FUSION_MATERIAL)
      .SetTargetRange(LOCATION_PZONE, LOCATION_NONE)
      .SetValue(for_dark)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(ctcon)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {COUNTER_PREDATOR}};
}

}  // namespace c17825378
