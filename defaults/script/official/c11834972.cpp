// If this card is Normal Summoned while there is a Laval card in your Graveyard other than one of
// this name: you can send up to 5 cards from the top of your Deck to the Graveyard; this card gains
// 200 ATK for each Laval card sent to the Graveyard this way.
#include "families/laval.h"

namespace c11834972 {

constexpr Passcode id = 11834972;

static bool condition(const Call& call) { return laval::HasOtherInGrave(call.tp, id); }

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeckAsCost(call.tp, 1);
  std::vector<int> counts;
  for (int count = 5; count >= 1; --count) {
    if (Duel::IsPlayerCanDiscardDeckAsCost(call.tp, count)) counts.push_back(count);
  }
  int count = counts.front();
  if (counts.size() > 1) {
    Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 1));
    count = Duel::AnnounceNumber(call.tp, counts);
  }
  Duel::DiscardDeck(call.tp, count, REASON_COST);
  call.e.SetLabel(200 * Duel::GetOperatedGroup().FilterCount(laval::Is));
  return true;
}

static void operation(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, call.e.GetLabel(),
               RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(condition)
      .SetCost(cost)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LAVAL}}; }

}  // namespace c11834972
