// Target 1 face-up Spell or 1 Set card in a Spell & Trap Zone: destroy it if it is a Spell. A Set
// card is looked at first.
#include "card_script.h"

namespace c19159413 {

constexpr Passcode id = 19159413;

static bool desfilter(Card c) { return c.IsFacedown() || c.IsSpell(); }

static bool target(const Call& call) {
  Query cards = Both(LOCATION_SZONE).Where(desfilter).Except(call.Handler());
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Group chosen = step::Target(call.tp, HINTMSG_DESTROY, cards);
  if (chosen.IsExists(&Card::IsFaceup)) Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(chosen));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (tc.IsFacedown()) Duel::ConfirmCards(call.tp, tc);
  if (tc.IsSpell()) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19159413
