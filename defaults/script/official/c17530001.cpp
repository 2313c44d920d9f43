// Once per turn: roll a die. While this card stays face-up, neither player can Normal or Special
// Summon monsters of that Level.
#include "card_script.h"

namespace c17530001 {

constexpr Passcode id = 17530001;

static bool target(const Call& call) {
  if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_DICE, Amount(call.tp, 1));
  return true;
}

static bool has_rolled_level(Effect e, Card monster) { return monster.IsLevel(e.GetLabel()); }

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int level = Duel::TossDice(call.tp, 1)[0];
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SUMMON, Side::Both)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabel(level)
      .SetTarget(has_rolled_level)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterWithClones({EFFECT_CANNOT_SPECIAL_SUMMON});
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DICE)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .roll_dice = true}; }

}  // namespace c17530001
