// While the listed Field Spell is face-up in your Field Zone: reveal 1 copy of it in your hand;
// place it on the bottom of your Deck, then draw 3 cards. You can only activate 1 card of this
// card's name per turn.
#include "card_script.h"

namespace c10493654 {

constexpr Passcode id = 10493654;
constexpr Passcode kFieldSpell = 59054773;

static bool condition(const Call& call) {
  Card field = Duel::GetFieldCard(call.tp, LOCATION_FZONE, 0);
  return field && field.IsFaceup() && field.IsCode(kFieldSpell);
}

static Query copies(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsCode(kFieldSpell) && !c.IsPublic() && c.IsAbleToDeck();
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(copies(call.tp));
  Card copy = step::SelectOne(call.tp, HINTMSG_CONFIRM, copies(call.tp));
  Duel::ConfirmCards(call.Opponent(), copy);
  step::Keep(call.e, copy);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 3);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(call.e.GetLabelObject<Card>()));
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 3);
}

// Only the revealed copy while it is still in the hand: one that has left it is another card.
static void activate(const Call& call) {
  Card copy = step::StillKept(call.e);
  if (!copy || Duel::SendtoDeck(copy, SEQ_DECKBOTTOM, REASON_EFFECT) != 1) return;
  step::DrawTargetPlayer();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kFieldSpell}};
}

}  // namespace c10493654
