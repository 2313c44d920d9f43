// You can control only 1 face-up card of this name. Cannot be used as Synchro Material. Once per
// turn: you can declare a Level from 1 to 8 other than this card's; it becomes that Level until
// the end of this turn.
#include "families/gagaga.h"

namespace c26082117 {

constexpr Passcode id = 26082117;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 1));
  call.e.SetLabel(Duel::AnnounceLevel(call.tp, 1, 8, {call.Handler().GetLevel()}));
  return true;
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (c) {
    step::Give(c, c, EFFECT_CHANGE_LEVEL, call.e.GetLabel(), RESETS_STANDARD_DISABLE_PHASE_END);
  }
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26082117
