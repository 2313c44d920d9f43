// 1 Tuner + 1 or more non-Tuner monsters
// Once per turn by name, during either player's Main Phase: you can target 1 face-up monster your
// opponent controls; this card gains ATK equal to its original ATK, then, if you have fewer Life
// Points than your opponent, you can destroy it. In the End Phase of a turn in which you activated
// that effect: return this card to the Extra Deck, and Special Summon 1 of the named base monster
// from your Deck or Graveyard.
#include "families/gold_pride.h"

namespace c22390469 {

constexpr Passcode id = 22390469;
constexpr Passcode kBase = 23512906;

static bool atkcon() { return Duel::IsMainPhase(); }

static Query opposing(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.GetBaseAttack() > 0;
  });
}

static bool atktg(const Call& call) {
  if (call.chkc) return opposing(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(opposing(call));
  Card tc = step::Target(call.tp, HINTMSG_FACEUP, opposing(call)).GetFirst();
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE,
                         {.cards = call.Handler(), .count = 1, .param = tc.GetBaseAttack()});
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, TheCards(tc));
  gold_pride::RecordActivation(call.Handler(), id);
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc) return;
  int gain = tc.GetBaseAttack();
  if (c.UpdateAttack(gain, RESET_EVENT | RESETS_STANDARD, c) != gain) return;
  if (gold_pride::IsBehind(call.tp) && step::AskFollowUp(call.tp, aux::Stringid(id, 2))) {
    Duel::Destroy(tc, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  gold_pride::AddEndPhaseReversion(c, id, kBase);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kBase}}; }

}  // namespace c22390469
