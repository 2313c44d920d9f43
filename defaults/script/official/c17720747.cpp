// Cannot be Special Summoned. If this card is Normal Summoned while you control no other card: draw
// 1 card and show it. If it is not a monster, send it to the Graveyard and destroy this card.
#include "card_script.h"

namespace c17720747 {

constexpr Passcode id = 17720747;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD) <= 1;
}

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_DRAW, Amount(call.tp, 1));
}

// What is judged is the card that lay on top of the Deck before the draw.
static void operation(const Call& call) {
  Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
  if (!top) return;
  Duel::ConfirmCards(call.Opponent(), top);
  if (!top.IsMonster()) {
    Duel::BreakEffect();
    Duel::SendtoGrave(top, REASON_EFFECT);
    if (Card c = step::RelatedSelf(call)) Duel::Destroy(c, REASON_EFFECT);
  }
  Duel::ShuffleHand(call.tp);
}

static void initial_effect(Card c) {
  c.AddCannotBeSpecialSummoned();

  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17720747
