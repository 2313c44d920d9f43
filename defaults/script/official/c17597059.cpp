// If this card is Normal, Special or Flip Summoned: return all face-down cards on the field to the
// hand.
#include "card_script.h"

namespace c17597059 {

constexpr Passcode id = 17597059;

static Group facedown() {
  return Duel::GetMatchingGroup(
      Both(LOCATION_ONFIELD).Where([](Card c) { return c.IsFacedown() && c.IsAbleToHand(); }));
}

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_TOHAND, TheCards(facedown()));
}

static void operation() { Duel::SendtoHand(facedown(), REASON_EFFECT); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17597059
