// The Ursarctic monsters' quick effect that summons them from the hand.
#include "card_script.h"

namespace Ursarctic {
namespace {

// The card being summoned is itself in the hand and might fit the filter, so it is excepted from
// the tributes.
bool TributeFromHand(const Call& call) {
  auto suits = [](Card c) { return c.IsLevelAbove(7) && c.IsLocation(LOCATION_HAND); };
  return aux::PayWithTributes(call, {.filter = suits, .from_hand = true, .except = call.Handler()});
}

}  // namespace

// The effect is returned unregistered, so that a caller can still change it;
// AddSpSummonQuickEffect registers it as it stands.
Effect CreateSpSummonQuickEffect(Card c, Passcode id) {
  return Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetHintTiming(Timing{}, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCondition([](const Call&) { return Duel::IsMainPhase(); })
      .SetCost(Cost::Replaceable(TributeFromHand))
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) return step::CanSummonSelf(call);
        Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler(), call.tp));
        return true;
      })
      .SetOperation([id](const Call& call) {
        step::SummonSelf(call);
        // The result of SummonSelf is not looked at, so the lock follows even if the summon fails.
        // The predicate picks out monsters without a Level, such as Xyz and Link Monsters.
        step::LockSpecialSummons(
            call, [](Card monster) { return !monster.IsLevelAbove(0); }, aux::Stringid(id, 1));
      });
}

void AddSpSummonQuickEffect(Card c, Passcode id) { CreateSpSummonQuickEffect(c, id).Register(); }

}  // namespace Ursarctic
