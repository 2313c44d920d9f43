// Add 1 Rescue-ACE monster from your Graveyard to your hand, or, while you control a face-up
// Hydrant, from your Deck or Graveyard. You can only activate 1 card of this name per turn.
#include "families/rescue_ace.h"

namespace c26372118 {

constexpr Passcode id = 26372118;

static Query searchable(const Call& call) {
  bool hydrant = Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_R_ACE_HYDRANT);
  }));
  return Own(call.tp, hydrant ? LOCATION_GRAVE | LOCATION_DECK : LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && rescue_ace::Is(c) && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searchable(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) { rescue_ace::Search(call, searchable(call)); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_R_ACE_HYDRANT},
          .listed_series = {SET_RESCUE_ACE}};
}

}  // namespace c26372118
