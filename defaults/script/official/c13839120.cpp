// If this card is Normal or Special Summoned: add 1 copy of its partner from your Deck to your
// hand.
#include "card_script.h"

namespace c13839120 {

constexpr Passcode id = 13839120;
constexpr Passcode kPartner = 41172955;

static bool thfilter(Card c) { return c.IsCode(kPartner) && c.IsAbleToHand(); }

static bool thtg(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(thfilter));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card partner = Duel::GetFirstMatchingCard(Own(call.tp, LOCATION_DECK).Where(thfilter));
  if (partner) step::AddToHand(call.tp, Group(partner));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kPartner}}; }

}  // namespace c13839120
