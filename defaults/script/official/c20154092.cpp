// Once per turn: you can Tribute 1 other Chronomaly monster, then target 1 face-up monster your
// opponent controls; its ATK becomes 0 until the end of this turn.
#include "families/chronomaly.h"

namespace c20154092 {

constexpr Passcode id = 20154092;

// The cost and the targeting step share this query, so a Tribute is judged against the same
// monsters that atktg later offers.
static Query foes(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static TributeOptions tributes(const Call& call) {
  Effect e = call.e;
  // The cost is paid before a target is chosen, so the release check receives the monsters this
  // effect can target at this point. The handler itself is excluded from the Tribute.
  Group pool =
      Duel::GetMatchingGroup(foes(call).Where([e](Card c) { return c.IsCanBeEffectTarget(e); }));
  return {.filter = chronomaly::IsMonster,
          .check = aux::ReleaseCheckTarget(pool),
          .except = call.Handler()};
}

static bool atkcost(const Call& call) {
  // A probe only asks whether a Tribute is possible; the real call selects and releases, and
  // succeeds if at least one card was released.
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributes(call));
  Group paid = Duel::SelectReleaseGroupCost(call.tp, tributes(call));
  return Duel::Release(paid, REASON_COST) > 0;
}

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, foes(call));
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  // The ATK is set to 0 outright, whatever its current value, and the change lapses at the end of
  // the turn.
  if (tc) step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, 0, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CHRONOMALY}};
}

}  // namespace c20154092
