// Pendulum Effect: once per turn, if a Performapal monster you control is destroyed by battle: you
// can target 1 Performapal or Odd-Eyes card in your Pendulum Zone; Special Summon it.
// Monster Effect: once per turn: you can target 1 face-up Pendulum monster you control; it gains
// 300 ATK for each face-up Performapal monster you control, until the end of this turn.
#include "families/performapal.h"

namespace c23377694 {

constexpr Passcode id = 23377694;

static bool atktg(const Call& call) {
  Query pendulums = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_PENDULUM);
  });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, pendulums);
}

static void atkop(const Call& call) {
  int count =
      Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_MZONE).Where(performapal::IsFaceupMonster));
  Card tc = step::FaceupTarget(call);
  if (count > 0 && tc) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 300 * count, RESETS_STANDARD_PHASE_END);
  }
}

static bool spcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return performapal::Is(c) && c.IsPreviousControler(tp); });
}

static bool sptg(const Call& call) {
  Query scales = Own(call.tp, LOCATION_PZONE).Where([summonable = step::Summonable(call)](Card c) {
    return performapal::IsOrOddEyes(c) && summonable(c);
  });
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, scales);
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  OptionalTrigger(c, LOCATION_PZONE, EVENT_BATTLE_DESTROYED)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL, SET_ODD_EYES}};
}

}  // namespace c23377694
