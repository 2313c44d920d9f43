// Your monsters gain 500 DEF for each face-up Ancient Fairy Dragon, or monster card that names it,
// that you control. Once per chain, even in the Damage Step, up to that many times a turn: target 1
// face-up monster your opponent controls; its ATK and DEF become half, and its effects are negated,
// until the end of this turn.
#include "card_script.h"

namespace c28903523 {

constexpr Passcode id = 28903523;

static int qualifying(Player player) {
  return Duel::GetMatchingGroupCount(Own(player, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && (c.IsCode(CARD_ANCIENT_FAIRY_DRAGON) ||
                            (c.IsMonsterCard() && c.ListsCode(CARD_ANCIENT_FAIRY_DRAGON)));
  }));
}

static bool condition(const Call& call) {
  return Duel::GetFlagEffect(call.tp, id) < qualifying(call.tp) &&
         aux::StatChangeDamageStepCondition();
}

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  Group target = step::Target(call.tp, HINTMSG_TARGET, monsters);
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(target));
  return true;
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  int attack = Half(tc.GetAttack()), defense = Half(tc.GetDefense());
  step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, attack, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(call.Handler(), tc, EFFECT_SET_DEFENSE_FINAL, defense, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
  tc.NegateEffects(call.Handler(), RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_DEFENSE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue([](Effect e) { return 500 * qualifying(e.GetHandlerPlayer()); })
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE | CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMING_STANDBY_PHASE |
                                             TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, 0, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_ANCIENT_FAIRY_DRAGON}};
}

}  // namespace c28903523
