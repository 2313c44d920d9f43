// If you control a face-up Cyberse monster that was summoned from the Extra Deck: you can Special
// Summon this card from your hand. If this card is Normal or Special Summoned: you can add 1 DARK
// Cyberse monster, except one of this card's name, from your Deck to your hand, then discard 1
// card. You can use each effect of this card's name once per turn.
#include "card_script.h"

namespace c30118811 {

constexpr Passcode id = 30118811;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_CYBERSE) && c.IsSummonLocation(LOCATION_EXTRA);
  }));
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsAttribute(ATTRIBUTE_DARK) && c.IsRace(RACE_CYBERSE) && c.IsMonster() &&
           !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.tp, 1));
  return true;
}

static void thop(const Call& call) {
  if (!step::SearchOne(call.tp, searched(call))) return;
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c30118811
