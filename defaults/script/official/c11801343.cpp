// Once per turn by name: target 1 other Cyberse monster you control: return it to the hand, and if
// you do, Special Summon a Cyberse of the same Level and another name from the Deck.
#include "card_script.h"

namespace c11801343 {

constexpr Passcode id = 11801343;

static Query partners(const Call& call, Card returned) {
  return Own(call.tp, LOCATION_DECK).Where([returned](Card c) {
    return c.IsRace(RACE_CYBERSE) && c.IsLevel(returned.GetLevel()) &&
           !c.IsCode(returned.GetCode());
  });
}

static bool target(const Call& call) {
  auto thfilter = [&call](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_CYBERSE) && c.IsMonsterCard() &&
           Duel::GetMZoneCount(call.tp, c) > 0 && c.IsAbleToHandAsCost() &&
           Duel::IsExistingMatchingCard(partners(call, c).Where(step::Summonable(call)));
  };
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(thfilter).Except(call.Handler());
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group chosen = step::Target(call.tp, HINTMSG_RTOHAND, monsters);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(chosen));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SendtoHand(tc, REASON_EFFECT) > 0 && tc.IsLocation(LOCATION_HAND)) {
    step::SummonOne(call, partners(call, tc));
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11801343
