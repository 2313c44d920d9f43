// If this card is added to your hand, except by drawing it: you can reveal it, then target 1 card
// on the field; destroy it, and if you do, Special Summon 1 Thunder monster from your hand. For the
// rest of this turn you cannot Special Summon Effect Monsters, except from the hand. When cards are
// destroyed by a card effect, while this card is in the Monster Zone: you can add 1 BLITZCLIQUE
// Trap from your Deck to your hand. Each once per turn.
#include "families/blitzclique.h"

namespace c11895663 {

constexpr Passcode id = 11895663;

static bool descon(const Call& call) { return !call.Handler().IsReason(REASON_DRAW); }

static bool thfilter(Card c) { return blitzclique::IsMember(c) && c.IsTrap(); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetCondition(descon)
      .SetCost(Cost::SelfReveal)
      .SetTarget(
          [](const Call& call) { return blitzclique::DestroyTarget(call, LOCATION_ONFIELD); })
      .SetOperation([](const Call& call) { blitzclique::DestroyAndSummon(call, id); })
      .Register();

  blitzclique::AddSearch(c, id, thfilter);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLITZCLIQUE}};
}

}  // namespace c11895663
