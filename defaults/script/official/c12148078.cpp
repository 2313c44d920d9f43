// Discard 1 card; roll a six-sided die. Special Summon from your hand or Deck up to 2 Speedroid
// monsters whose Levels add up to the result, with their effects negated; if you cannot, lose 500
// Life Points for each pip. You can activate only 1 card of this name per turn.
#include "families/speedroid.h"

namespace c12148078 {

constexpr Passcode id = 12148078;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DICE, {.count = 0, .player = call.tp, .param = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(2, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  int roll = Duel::TossDice(call.tp, 1).front();
  int placed = 0;
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (room > 0) {
    Group candidates = Duel::GetMatchingGroup(
        Own(call.tp, LOCATION_HAND | LOCATION_DECK)
            .Where([](Card c) { return speedroid::Is(c) && c.IsMonster() && c.HasLevel(); })
            .Where(step::Summonable(call)));
    int most = step::IsOneAtATime(call.tp) ? 1 : std::min(room, 2);
    Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_SPSUMMON);
    Group chosen = candidates.SelectWithSumEqual(call.tp, &Card::GetLevel, roll, 1, most);
    for (Card monster : chosen) {
      if (!Duel::SpecialSummonStep(monster, call.tp)) continue;
      ++placed;
      step::Give(call.Handler(), monster, EFFECT_DISABLE, {}, RESET_EVENT | RESETS_STANDARD,
                 EFFECT_FLAG_CANNOT_DISABLE);
      step::Give(call.Handler(), monster, EFFECT_DISABLE_EFFECT, {}, RESET_EVENT | RESETS_STANDARD,
                 EFFECT_FLAG_CANNOT_DISABLE);
    }
    Duel::SpecialSummonComplete();
  }
  if (placed == 0) Duel::SetLP(call.tp, Duel::GetLP(call.tp) - 500 * roll);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DICE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(Cost::DiscardOther())
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_SPEEDROID},
          .roll_dice = true};
}

}  // namespace c12148078
