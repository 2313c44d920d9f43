// When Normal Summoned: place 3 counters on this card. It cannot be destroyed by battle. At the end
// of each Damage Step in which it battled: remove 1 counter from it, or, if it has none, destroy
// it. Once per turn: target 1 face-up Attack Position monster your opponent controls; change it to
// face-up Defense Position.
#include "families/counter_monsters.h"

namespace c22790789 {

constexpr Passcode id = 22790789;

static bool posfilter(Card c) { return c.IsPosition(POS_FACEUP_ATTACK) && c.IsCanChangePosition(); }

static bool postg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE,
                                Opposing(call.tp, LOCATION_MZONE).Where(posfilter));
}

static void posop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsPosition(POS_FACEUP_ATTACK)) Duel::ChangePosition(tc, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  counter_monsters::AddBattleBudget(c, id, 3);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22790789
