// Flip: Target 1 Trap Card on the field, or 1 Set card in a Spell & Trap Zone; look at it if it is
// Set, and destroy it if it is a Trap Card.
#include "card_script.h"

namespace c14618326 {

constexpr Passcode id = 14618326;

static bool desfilter(Card c) {
  return c.IsTrap() || (c.IsFacedown() && c.IsLocation(LOCATION_SZONE) && c.GetSequence() != 5);
}

static bool target(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Where(desfilter);
  if (call.IsProbe()) return !call.chkc || cards.Matches(call.chkc);
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, cards).GetFirst();
  if (tc && tc.IsFaceup()) Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc));
  return true;
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (tc.IsFacedown()) Duel::ConfirmCards(call.tp, tc);
  if (tc.IsTrap()) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14618326
