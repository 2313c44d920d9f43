// Once per turn by name, from the Graveyard: you can place 1 card from your hand on top of your
// Deck; Special Summon this card in Defense Position.
#include "card_script.h"

namespace c30068120 {

constexpr Passcode id = 30068120;
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static bool cost(const Call& call) {
  Query cards = Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToDeckAsCost);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, cards);
  Duel::SendtoDeck(card, SEQ_DECKTOP, REASON_COST);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call, kDefense);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void operation(const Call& call) { step::SummonSelfWith(call, kDefense); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30068120
