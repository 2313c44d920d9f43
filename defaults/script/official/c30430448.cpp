// Activate 1 of these effects; you can only activate 1 card of this name per turn: target 1 Effect
// Monster your opponent controls; negate its effects until the end of this turn, then banish the
// top 3 cards of your opponent's Deck; or Special Summon 1 Runick monster from your Extra Deck to
// an Extra Monster Zone. You skip your next Battle Phase.
#include "card_script.h"

namespace c30430448 {

constexpr Passcode id = 30430448;

static bool negatable(Card c) { return c.IsType(TYPE_EFFECT) && c.IsNegatableMonster(); }

static bool distg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(negatable);
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_NEGATE, monsters);
}

static bool disop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsDisabled() || tc.IsImmuneToEffect(call.e)) return false;
  step::NegateWithLinks(call.Handler(), tc, RESETS_STANDARD_PHASE_END);
  return true;
}

static void initial_effect(Card c) {
  Effect::CreateMysteruneQPEffect(c, id,
                                  {.category = CATEGORY_DISABLE,
                                   .target = distg,
                                   .operation = disop,
                                   .banish = 3,
                                   .property = EFFECT_FLAG_CARD_TARGET})
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RUNICK}};
}

}  // namespace c30430448
