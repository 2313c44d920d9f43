// Monsters your opponent controls lose 100 ATK for each card you control. While an Ignister monster
// you control attacks or is attacked, your opponent cannot activate cards or effects. Once per
// turn, if an Ignister monster you control is destroyed by battle: you can target 1 other Cyberse
// monster with 2300 ATK in your Graveyard; Special Summon it.
#include "families/ignister.h"

namespace c28645123 {

constexpr Passcode id = 28645123;

static int atkval(Effect e) {
  return -100 * Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_ONFIELD);
}

// No phase is asked: the lock lasts as long as the battle has such a monster of its controller's
// for its attacker or its attack target, to the battle's end, though the battle destroyed it.
// Moved on by anything else, or back as a new card, it is in no battle, though the battle's
// records still name it; its side is the one it fought on.
static bool lockcon(Effect e) {
  Player tp = e.GetHandlerPlayer();
  for (Card c : {Duel::GetAttacker(), Duel::GetAttackTarget()}) {
    if (!c) continue;
    const bool battles = c.IsRelateToBattle() || (!c.IsOnField() && c.IsBattleDestroyed());
    if (battles && ignister::IsFaceupMonster(c) && step::BattleSideOf(c) == tp) return true;
  }
  return false;
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return ignister::Is(c) && c.IsReason(REASON_BATTLE) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousControler(tp);
  });
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Except(call.eg).Where([](Card c) {
    return c.IsRace(RACE_CYBERSE) && c.IsMonster() && c.IsAttack(2300);
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(atkval)
      .Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(1)
      .SetCondition(lockcon)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonTarget(revived))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_IGNISTER}};
}

}  // namespace c28645123
