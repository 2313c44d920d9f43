// When this card is activated: you can Special Summon 1 monster named in this card's text from your
// hand or Deck. Any card sent to the Graveyard is banished instead.
#include "card_script.h"

namespace c30241314 {

// Sets up an activation that may summon one kNamed monster and a field effect that redirects cards
// bound for the Graveyard to LOCATION_REMOVED. The summon is decided at resolution, so the card
// can be activated with nothing to summon, and the redirect doesn't depend on the answer.
constexpr Passcode id = 30241314;
constexpr Passcode kNamed = 54493213;
constexpr Location kEverywhere = static_cast<Location>(0xff);

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  // Declared as possible, since activate can end without a summon: no free zone, no candidate, or
  // a refusal.
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Query named = Own(call.tp, LOCATION_HAND | LOCATION_DECK)
                    .Where([](Card c) { return c.IsCode(kNamed); })
                    .Where(step::Summonable(call));
  // Existence is tested first, so the player isn't asked when there is no candidate and SelectOne
  // has at least one to offer.
  if (!Duel::IsExistingMatchingCard(named) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, named);
  Duel::SpecialSummon(monster, call.tp, {.position = POS_FACEUP});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMING_BATTLE_START |
                                      TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  // Both sides get the same range, so either player's cards are redirected.
  FieldEffect(c, LOCATION_SZONE, EFFECT_TO_GRAVE_REDIRECT)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_IGNORE_RANGE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(kEverywhere, kEverywhere)
      .SetValue(LOCATION_REMOVED)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}}; }

}  // namespace c30241314
