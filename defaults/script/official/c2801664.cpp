// If you control 2 or more face-up Ancient Warriors monsters: you can Special Summon this card from
// your hand. During your turn, this card gains 300 ATK for each monster the opponent controls. If
// the opponent controls more monsters than you: you can let this card make a second attack on a
// monster during each Battle Phase this turn. Each once per turn.
#include "families/ancient_warriors.h"

namespace c2801664 {

constexpr Passcode id = 2801664;

static bool sscon(const Call& call) {
  Query members = Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(ancient_warriors::IsMember));
  return Duel::GetMatchingGroupCount(members) >= 2;
}

// The summon is declared with the hand as the place it comes from.
static bool sstg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = call.Handler(), .count = 1, .param = LOCATION_HAND});
  return true;
}

static bool cond(Effect e) { return Duel::GetTurnPlayer() == e.GetHandlerPlayer(); }

static int val(Effect, Card c) {
  return 300 * Duel::GetFieldGroupCount(c.GetControler().Opponent(), LOCATION_MZONE);
}

static bool atkcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) >
             Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) &&
         Duel::IsAbleToEnterBP();
}

static bool atktg(const Call& call) {
  if (!call.IsProbe()) return true;
  Card c = call.Handler();
  return c.GetEffectCount(EFFECT_EXTRA_ATTACK) == 0 &&
         c.GetEffectCount(EFFECT_EXTRA_ATTACK_MONSTER) == 0;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_EXTRA_ATTACK_MONSTER, 1, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(sscon)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(sstg)
      .SetOperation(step::SummonSelf)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(cond)
      .SetValue(val)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ANCIENT_WARRIORS}};
}

}  // namespace c2801664
