// Each player looks at their opponent's hand, chooses 1 card in it, and their opponent discards
// it. Then each player draws 1 card.
#include "card_script.h"
#include "families/draw_spells.h"

namespace c16435215 {

// Trades one discard and one draw between the players. The condition and target check hands and
// draws at activation, and the operation reads both hands again when it resolves.
constexpr Passcode id = 16435215;

static bool condition(const Call& call) {
  // While still in the hand this card counts itself, so activating from there needs 2 cards; from
  // the field 1 is enough.
  int needed = call.Handler().IsLocation(LOCATION_HAND) ? 1 : 0;
  return Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_HAND) > 0 &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) > needed;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsPlayerCanDraw(call.Opponent(), 1);
  }
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(PLAYER_ALL, 1));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(PLAYER_ALL, 1));
  return true;
}

static void activate(const Call& call) {
  Player tp = call.tp, op = call.Opponent();
  Group mine = Duel::GetFieldGroup(tp, LOCATION_HAND);
  Group theirs = Duel::GetFieldGroup(op, LOCATION_HAND);
  // Either hand may have emptied since activation; then neither player discards or draws.
  if (mine.empty() || theirs.empty()) return;
  Duel::ConfirmCards(tp, theirs);
  Duel::ConfirmCards(op, mine);
  Duel::Hint(HINT_SELECTMSG, tp, HINTMSG_DISCARD);
  Group discarded = theirs.Select(tp, 1);
  Duel::Hint(HINT_SELECTMSG, op, HINTMSG_DISCARD);
  // Both picks are merged so that one call discards them together.
  discarded = discarded.Merge(mine.Select(op, 1));
  Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD);
  // Both hands were revealed, so shuffling hides which seen card is where before the draws.
  Duel::ShuffleHand(tp);
  Duel::ShuffleHand(op);
  draw_spells::DrawAfterwards(tp, 1);
  Duel::Draw(op, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_HANDES | CATEGORY_DRAW)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16435215
