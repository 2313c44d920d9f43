// Banish 1 Speedroid monster from your Graveyard, then target 1 face-up Synchro monster you control
// with a different Level; until the end of this turn it becomes the banished monster's Level and
// gains 500 ATK for each Level.
#include "families/speedroid.h"

namespace c15555120 {

constexpr Passcode id = 15555120;

// Set by the cost, consumed by the next probe of the target: the activation is offered only when
// its own cost was asked first. Shared by every copy.
struct CostRan {
  bool check = false;
};

static bool cost(const Call&) {
  Duel::State<CostRan>().check = true;
  return true;
}

static Query synchros(const Call& call, int other_than) {
  return Own(call.tp, LOCATION_MZONE).Where([other_than](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_SYNCHRO) && c.GetLevel() > 0 && c.GetLevel() != other_than;
  });
}

static bool target(const Call& call) {
  if (call.chkc) return synchros(call, call.e.GetLabel()).Matches(call.chkc);
  Query banished =
      speedroid::BanishCandidates(call.tp).Where([](Card c) { return c.GetLevel() > 0; });
  if (call.IsProbe()) {
    CostRan& ran = Duel::State<CostRan>();
    if (!ran.check) return false;
    ran.check = false;
    return Duel::IsExistingMatchingCard(banished.Where(
        [call](Card c) { return Duel::IsExistingTarget(synchros(call, c.GetLevel()).Except(c)); }));
  }
  Card paid = step::Found(step::SelectOne(call.tp, HINTMSG_REMOVE, banished.Where([call](Card c) {
    return Duel::IsExistingTarget(synchros(call, c.GetLevel()).Except(c));
  })));
  Duel::Remove(paid, POS_FACEUP, REASON_COST);
  int level = paid.GetLevel();
  step::Target(call.tp, HINTMSG_FACEUP, synchros(call, level));
  call.e.SetLabel(level);
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  int level = call.e.GetLabel();
  if (!tc || tc.GetLevel() == level) return;
  step::Give(call.Handler(), tc, EFFECT_CHANGE_LEVEL, level, RESETS_STANDARD_PHASE_END);
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 500 * level, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPEEDROID}};
}

}  // namespace c15555120
