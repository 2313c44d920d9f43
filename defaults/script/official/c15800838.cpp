// Declare 1 card name, except that of a Fusion, Synchro, Xyz or Link Monster: your opponent
// discards every card of that name from their hand; if they hold none, you discard 1 card at
// random.
#include "card_script.h"

namespace c15800838 {

constexpr Passcode id = 15800838;

static bool target(const Call& call) {
  if (call.IsProbe() && (Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) == 0 ||
                         Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) == 0)) {
    return false;
  }
  return step::DeclareCardName(
      call, id, {TYPE_EXTRA, OPCODE_ISTYPE, TYPE_MONSTER, OPCODE_ISTYPE, OPCODE_AND, OPCODE_NOT});
}

static void activate(const Call& call) {
  Passcode declared = Duel::GetChainInfo().target_param;
  Group copies = Duel::GetMatchingGroup(
      Own(call.Opponent(), LOCATION_HAND).Where([declared](Card c) { return c.IsCode(declared); }));
  if (!copies.empty()) {
    Duel::SendtoGrave(copies, REASON_EFFECT | REASON_DISCARD);
    return;
  }
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.tp, 1), REASON_EFFECT | REASON_DISCARD);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_HANDES)
      .SetHintTiming(TIMING_NONE, TIMING_TOHAND)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15800838
