// If this card destroys an opponent's monster by battle and sends it to the Graveyard: you can
// excavate the top card of your Deck; if it is a Plant monster, send it to the Graveyard.
// Otherwise, place it on the bottom of your Deck. If this card is excavated from the Deck and sent
// to the Graveyard by a card effect: you can add this card to your hand.
#include "families/sylvan.h"

namespace c11682713 {

constexpr Passcode id = 11682713;

static bool excavatetg(const Call& call) {
  if (call.IsProbe()) return sylvan::CanExcavate(call);
  return step::Declare(call, CATEGORY_DECKDES, Amount(call.tp, 1));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  return step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
}

static void thop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) step::AddToHand(call.tp, c);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES)
      .SetCondition(aux::bdogcon)
      .SetTarget(excavatetg)
      .SetOperation(sylvan::ExcavatePlant)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(sylvan::WasExcavated)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11682713
