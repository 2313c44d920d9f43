// At the start of damage calculation, if your opponent's attacking monster would inflict battle
// damage to you (quick effect): you can Special Summon this card from your hand, and if you do,
// that battle damage is halved, and end the Battle Phase. You can target 1 face-up monster you
// control with a different Level; this card's Level becomes that monster's Level until the end of
// this turn. You can use each effect of this card's name once per turn.
#include "card_script.h"

namespace c28427869 {

constexpr Passcode id = 28427869;

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call) && Duel::GetBattleDamage(call.tp) > 0;
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  PlayerEffect(call.Handler(), EFFECT_CHANGE_BATTLE_DAMAGE, Side::You)
      .SetValue(HALF_DAMAGE)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.tp);
  Duel::SkipPhase(Duel::GetTurnPlayer(), PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE_STEP);
}

static Query other_levels(const Call& call) {
  Card c = call.Handler();
  return Own(call.tp, LOCATION_MZONE).Where([c](Card m) {
    return m.IsFaceup() && m.GetLevel() >= 1 && m.GetLevel() != c.GetLevel();
  });
}

static bool lvtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, other_levels(call));
}

static void lvop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  Card c = step::FaceupSelf(call);
  if (!tc || !c) return;
  step::Give(c, c, EFFECT_CHANGE_LEVEL, tc.GetLevel(), RESETS_STANDARD_DISABLE_PHASE_END);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(aux::OpponentAttacks)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28427869
