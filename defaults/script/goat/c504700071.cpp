// Tribute 1 monster: reveal cards from the top of your Deck until you reveal a monster that can be
// Normal Summoned. Special Summon it, and send the other revealed cards to the Graveyard. If there
// is none, your Deck is shown and shuffled.
#include "families/goat_card_flow.h"

namespace c504700071 {

constexpr Passcode id = 504700071;

static bool cost(const Call& call) { return aux::TributeFreeingAZone(call); }

static bool target(const Call& call) {
  if (call.IsProbe()) return goat_card_flow::CanActivateExcavation(call.tp);
  goat_card_flow::DeclareExcavation();
  return true;
}

static void activate(const Call& call) {
  if (!goat_card_flow::CanExcavate(call.tp)) return;
  goat_card_flow::Excavate(
      call, [](Card) { return false; }, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700071
