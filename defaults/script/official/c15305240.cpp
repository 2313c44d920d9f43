// You choose a face-up Normal Monster you control, and the opponent chooses a monster they control:
// switch control of the two.
#include "card_script.h"

namespace c15305240 {

// Exchanges one monster from each side, both chosen as the effect resolves instead of being
// targeted. The activation check and the resolution share can_swap, and the selections use the
// same queries, so a swap begins only when each player has a monster to give.
constexpr Passcode id = 15305240;

static Query movable(Player player) {
  return Own(player, LOCATION_MZONE).Where(&Card::IsAbleToChangeControler);
}

static Query offered(Player tp) {
  return movable(tp).Where([](Card c) { return c.IsFaceup() && c.IsType(TYPE_NORMAL); });
}

static bool can_swap(Player tp) {
  return Duel::IsExistingMatchingCard(offered(tp)) &&
         Duel::IsExistingMatchingCard(movable(tp.Opponent()));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return can_swap(call.tp);
  Duel::SetOperationInfo(CATEGORY_CONTROL, {});
  return true;
}

static void activate(const Call& call) {
  // The field can change before resolution, so both sides are tested again before either player
  // chooses.
  if (!can_swap(call.tp)) return;
  Card mine = step::SelectOne(call.tp, HINTMSG_CONTROL, offered(call.tp));
  Duel::HintSelection(mine);
  // The opponent chooses after the first monster is shown, and movable, unlike offered, accepts
  // face-down monsters too.
  Card theirs = step::SelectOne(call.Opponent(), HINTMSG_CONTROL, movable(call.Opponent()));
  Duel::HintSelection(theirs);
  Duel::SwapControl(mine, theirs);
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_CONTROL).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15305240
