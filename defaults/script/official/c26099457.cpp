// Target 1 face-up monster you control that has a Level, and declare another Level from 1 to 3: it
// becomes that Level.
#include "card_script.h"

namespace c26099457 {

constexpr Passcode id = 26099457;

static bool filter(Card c) { return c.IsFaceup() && c.HasLevel() && c.GetLevel() != 0; }

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(filter);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_FACEUP, monsters).GetFirst();
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_LVRANK);
  Duel::SetTargetParam(Duel::AnnounceLevel(call.tp, 1, 3, {tc.GetLevel()}));
  return true;
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_CHANGE_LEVEL, Duel::GetChainInfo().target_param);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26099457
