// Target 1 monster you control: destroy it, and if it was face-up, gain Life Points equal to the
// ATK it had.
#include "card_script.h"

namespace c18739764 {

constexpr Passcode id = 18739764;

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, monsters).GetFirst();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc));
  if (tc && tc.IsFaceup())
    Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, tc.GetAttack()));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int attack = tc.IsFaceup() ? tc.GetAttack() : 0;
  if (Duel::Destroy(tc, REASON_EFFECT) == 1 && attack != 0) {
    Duel::Recover(call.tp, attack, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18739764
