// Add 1 Pendulum monster from your Deck to your Extra Deck face-up. You can activate only 1 card of
// this name per turn.
#include "families/pendulums.h"

namespace c26237713 {

constexpr Passcode id = 26237713;

static Query monsters(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return pendulums::IsPendulum(c) && !c.IsForbidden();
  });
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(monsters(call.tp));
}

static void activate(const Call& call) {
  Group chosen = step::Select(call.tp, aux::Stringid(id, 0), monsters(call.tp));
  Duel::SendtoExtraP(chosen, REASON_EFFECT, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26237713
