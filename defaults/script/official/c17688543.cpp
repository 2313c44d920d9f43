// Target 1 monster in either Graveyard: during your next Standby Phase, Special Summon it to your
// field, if it is still in the Graveyard.
#include "card_script.h"

namespace c17688543 {

constexpr Passcode id = 17688543;

// Only its summoning condition and its revive limit are asked now; the summon comes later.
static Filter revivable(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    if (Effect condition = c.IsHasEffect(EFFECT_SPSUMMON_CONDITION)) {
      Callback value = condition.GetValue();
      Answer allowed = value.IsFunction()
                           ? value(condition, e, tp, SUMMON_TYPE_SPECIAL, POS_FACEUP, tp)
                           : value.Run({});
      if (!allowed) return false;
    }
    return c.IsMonster() &&
           (!c.IsHasEffect(EFFECT_REVIVE_LIMIT) || c.IsStatus(STATUS_PROC_COMPLETE));
  };
}

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_GRAVE).Where(revivable(call));
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group chosen = step::Target(call.tp, HINTMSG_SPSUMMON, monsters);
  Duel::SetPossibleOperationInfo(
      CATEGORY_SPECIAL_SUMMON,
      {.cards = chosen, .count = 1, .player = call.tp, .param = LOCATION_GRAVE});
  return true;
}

// From the turn named on: when that turn, or its Standby Phase, is skipped, the summon comes in
// the player's next Standby Phase that is played. That one uses it up, whether the monster could
// be summoned there or not.
static bool spcon(const Call& call) {
  return Duel::GetTurnCount() >= call.e.GetLabel() && Duel::IsTurnPlayer(call.tp);
}

static void spop(const Call& call) {
  Card tc = call.e.GetLabelObject<Card>();
  if (tc && tc.IsLocation(LOCATION_GRAVE) && tc.IsRelateToEffect(call.e)) {
    Duel::SpecialSummon(tc, call.tp);
  }
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  bool own_turn = Duel::IsTurnPlayer(call.tp);
  int span = Duel::IsPhase(PHASE_STANDBY) && own_turn ? 2 : 1;
  int offset = own_turn && Duel::GetCurrentPhase() < PHASE_STANDBY ? 0 : own_turn ? 2 : 1;
  Effect delayed = DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_STANDBY)
                       .SetCountLimit(1)
                       .SetLabel(Duel::GetTurnCount() + offset)
                       .SetLabelObject(tc)
                       .SetCondition(spcon)
                       .SetOperation(spop)
                       .SetReset(RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN | RESET_PLAYED, span)
                       .RegisterFor(call.tp);
  tc.CreateEffectRelation(delayed);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17688543
