// If this face-up card you control is destroyed by your opponent's card effect, except to the Deck:
// you can Special Summon up to 2 Level 4 or lower WATER monsters from your Deck.
#include "card_script.h"

namespace c20358953 {

constexpr Passcode id = 20358953;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsReason(REASON_EFFECT) && !c.IsLocation(LOCATION_DECK) &&
         c.IsPreviousControler(call.tp) && c.IsPreviousPosition(POS_FACEUP) &&
         c.GetReasonPlayer() == call.Opponent();
}

static Query waters(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsLevelBelow(4) && c.IsAttribute(ATTRIBUTE_WATER) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(waters(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
}

static void operation(const Call& call) {
  int most = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (most <= 0) return;
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT)) most = 1;
  most = std::min(most, 2);
  Group picked = step::Select(call.tp, HINTMSG_SPSUMMON, waters(call), 1, most);
  if (!picked.empty()) Duel::SpecialSummon(picked, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20358953
