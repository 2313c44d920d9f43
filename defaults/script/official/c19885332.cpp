// Target 1 Level 4 or lower Fish in your Graveyard: Special Summon it, then you can add 1 card of
// its original name from your Deck to your hand. You can activate only 1 card of this name per
// turn.
#include "card_script.h"

namespace c19885332 {

constexpr Passcode id = 19885332;

static bool spfilter(Card c) { return c.IsLevelBelow(4) && c.IsRace(RACE_FISH); }

static bool target(const Call& call) {
  Query fish = Own(call.tp, LOCATION_GRAVE).Where(spfilter).Where(step::Summonable(call));
  if (call.IsProbe()) return step::CanTargetWithRoom(call, fish);
  Group chosen = step::Target(call.tp, HINTMSG_SPSUMMON, fish);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = chosen, .count = 1, .param = LOCATION_GRAVE});
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  if (!step::SummonTarget(call)) return;
  Passcode name = Duel::GetFirstTarget().GetOriginalCodeRule();
  Query namesakes = Own(call.tp, LOCATION_DECK).Where([name](Card c) {
    return c.IsAbleToHand() && c.IsOriginalCodeRule(name);
  });
  if (Duel::IsExistingMatchingCard(namesakes) && step::AskFollowUp(call.tp, aux::Stringid(id, 0))) {
    step::AddToHand(call.tp, namesakes);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19885332
