// Once per turn: you can target 1 card in your Pendulum Zone; destroy it, and if you do, draw 1
// card.
#include "card_script.h"

namespace c15582767 {

// Registers a plain activation plus a quick effect usable from the Spell & Trap Zone. The target
// step picks one of the player's own scales, and the operation resolves on it only while both this
// card and the target are still related to the effect.
constexpr Passcode id = 15582767;

static bool target(const Call& call) {
  Query scales = Own(call.tp, LOCATION_PZONE);
  if (call.chkc) return scales.Matches(call.chkc);
  // The draw is tested up front, so a player who cannot draw cannot start the effect.
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsExistingTarget(scales);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, scales);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  // Destroy returning 0 ends the effect, so a card that survives gives no draw.
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15582767
