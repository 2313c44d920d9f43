// If this card is Normal Summoned: you can target 1 face-up monster the opponent controls; double
// its ATK, and in the End Phase of the next turn destroy it, and the opponent takes damage equal to
// half its original ATK, rounded down. At the start of the Battle Phase of the opponent's turn, if
// this card was Normal Summoned: you can Tribute it; the opponent's monsters cannot attack directly
// this turn.
#include "card_script.h"

namespace c12527118 {

constexpr Passcode id = 12527118;

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

// Label 1 of the End Phase effect keeps the target's field id: one that left and came back, and was
// doubled by another copy say, bears the same flag but is a new card.
constexpr int kDoomed = 1;

static bool descon(const Call& call) {
  Card tc = step::StillKept(call.e, kDoomed);
  return tc && tc.GetFlagEffect(id) > 0 && Duel::GetTurnCount() > call.e.GetLabel();
}

static void desop(const Call& call) {
  Card tc = step::StillKept(call.e, kDoomed);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  int base = tc.GetBaseAttack();
  // This half is rounded down, not up as most halves are.
  if (base > 0) Duel::Damage(call.Opponent(), base / 2, REASON_EFFECT);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, tc.GetBaseAttack());
  // The mark and the watch end with the End Phase of the next turn that is played, whether the
  // monster fell there or not: a next turn skipped whole hands them on to the turn after it.
  constexpr ResetFlags kUntilNextEnd = RESET_PHASE | PHASE_END | RESET_PLAYED;
  tc.RegisterFlagEffect(
      id, RESET_EVENT | RESETS_STANDARD | kUntilNextEnd,
      {.property = EFFECT_FLAG_CLIENT_HINT, .reset_count = 2, .description = aux::Stringid(id, 2)});
  Effect watch = DuelWatcher(c, EVENT_PHASE + PHASE_END)
                     .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                     .SetCountLimit(1)
                     .SetLabel(Duel::GetTurnCount())
                     .SetCondition(descon)
                     .SetOperation(desop)
                     .SetReset(kUntilNextEnd, 2);
  step::Keep(watch, tc, kDoomed).RegisterFor(call.tp);
}

static bool lockcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool lockcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsNormalSummoned() && c.IsReleasable();
  return Duel::Release(c, REASON_COST) > 0;
}

static void lockop(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_CANNOT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE_START)
      .SetCountLimit(1)
      .SetCondition(lockcon)
      .SetCost(lockcost)
      .SetOperation(lockop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12527118
