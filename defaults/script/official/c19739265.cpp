// Target 1 monster on each side of the field: a face-up one changes to face-down Defense Position,
// a face-down one to face-up Defense Position. You can activate only one card of this name per
// turn.
#include "card_script.h"

namespace c19739265 {

constexpr Passcode id = 19739265;

static bool target(const Call& call) {
  if (call.chkc) return false;
  Group monsters = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([&](Card c) {
    return c.IsCanBeEffectTarget(call.e) && (c.IsFacedown() || c.IsCanTurnSet());
  }));
  auto one_is_yours = [&](const Group& pair) {
    return pair.FilterCount([&](Card c) { return c.IsControler(call.tp); }) == 1;
  };
  Pick pick = {.min = 2, .check = one_is_yours, .hint = HINTMSG_TARGET};
  if (call.IsProbe()) return aux::CanSelectGroup(monsters, pick);
  Group targets = aux::SelectUnselectGroup(call.tp, monsters, pick);
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(targets));
  return true;
}

static void activate(const Call& call) {
  for (Card tc : Duel::GetTargetCards(call.e)) {
    Duel::ChangePosition(tc, tc.IsFaceup() ? POS_FACEDOWN_DEFENSE : POS_FACEUP_DEFENSE);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_BATTLE_PHASE, TIMINGS_CHECK_MONSTER | TIMING_BATTLE_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19739265
