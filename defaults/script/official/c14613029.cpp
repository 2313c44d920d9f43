// Activate only while you control 2 or more face-up Morphtronic monsters. Target 2 cards your
// opponent controls; your opponent chooses 1 of them, and you destroy it.
#include "families/morphtronic.h"

namespace c14613029 {

// Has the activating player target two opposing cards and leaves the opponent to pick which one is
// destroyed. The pick happens on resolution, from the targets still related to the effect, so
// activate must cope with two, one or none.
constexpr Passcode id = 14613029;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && morphtronic::IsMonster(c);
  }),
                                      2);
}

static bool target(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.chkc) return cards.Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, cards, 2);
  Group tg = step::Target(call.tp, HINTMSG_OPPO, cards, 2);
  // Both targets are listed with a count of 1, because just one of them will be destroyed.
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = tg, .count = 1});
  return true;
}

static void activate(const Call& call) {
  Group left = Duel::GetChainInfo().target_cards.Filter(
      [e = call.e](Card c) { return c.IsRelateToEffect(e); });
  if (left.empty()) return;
  // With one target left there is nothing to choose, so it is taken without asking the opponent.
  Card chosen =
      left.size() == 1 ? left.GetFirst() : step::SelectOne(call.Opponent(), HINTMSG_DESTROY, left);
  if (chosen) Duel::Destroy(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MORPHTRONIC}};
}

}  // namespace c14613029
