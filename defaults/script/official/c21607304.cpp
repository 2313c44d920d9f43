// FLIP: you can target 1 face-down monster your opponent controls; take control of it until your
// next End Phase. You can use this effect of this card's name only once per turn. If a face-up
// monster you control is turned face-down, while you control no face-up monster: you can Special
// Summon this card from your hand in face-up Defense Position. Once per turn: you can change this
// card to face-down Defense Position.
#include "families/subterror.h"

namespace c21607304 {

constexpr Passcode id = 21607304;

static bool cttg(const Call& call) {
  Query taken = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFacedown() && c.IsControlerCanBeChanged();
  });
  return step::TargetAndDeclareForPlayer(call, CATEGORY_CONTROL, HINTMSG_CONTROL, taken);
}

static void ctop(const Call& call) {
  int count = 1;
  if (Duel::IsTurnPlayer(call.Opponent())) {
    count = 2;
  } else if (Duel::GetCurrentPhase() == PHASE_END) {
    count = 3;
  }
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsFacedown()) Duel::GetControl(tc, call.tp, {.until = PHASE_END, .count = count});
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetType(EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP | EFFECT_TYPE_TRIGGER_O)
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();

  subterror::AddHandSummon(c, id);
  subterror::AddSelfSet(c, id);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21607304
