// FLIP: target 1 face-up monster of another name; change it to face-down Defense Position.
#include "card_script.h"

namespace c13409151 {

// Splits the flip effect in two: target picks the monster on activation, and operation fetches it
// again on resolution.
constexpr Passcode id = 13409151;

// The code test also keeps this card from targeting itself while it bears its own name.
static bool filter(Card c) { return c.IsFaceup() && !c.IsCode(id) && c.IsCanTurnSet(); }

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(filter);
  // Without chkc the probe passes even when no monster matches; with it, that one card is tested
  // against the filter.
  if (call.IsProbe()) return !call.chkc || monsters.Matches(call.chkc);
  Group chosen = step::Target(call.tp, HINTMSG_FACEUP, monsters);
  return step::Declare(
      call, CATEGORY_POSITION,
      {.cards = chosen, .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
}

static void operation(const Call& call) {
  // If FaceupTarget yields no card, the effect ends with nothing changed.
  if (Card tc = step::FaceupTarget(call)) Duel::ChangePosition(tc, POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13409151
