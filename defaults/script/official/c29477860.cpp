// While you control the champion, your opponent's monsters can attack only monsters named after
// it. Once per turn, when your champion attacks or is attacked: you can destroy 1 card on the
// field.
#include "families/gaia_the_fierce_knight.h"

namespace c29477860 {

constexpr Passcode id = 29477860;

static bool yours_in_battle(Card c, Player tp) {
  return c && c.IsCode(CARD_GAIA_CHAMPION) && c.IsControler(tp);
}

static bool descon(const Call& call) {
  return yours_in_battle(Duel::GetAttacker(), call.tp) ||
         yours_in_battle(Duel::GetAttackTarget(), call.tp);
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
}

static bool steercon(Effect e) {
  return gaia_the_fierce_knight::ControlsChampion(e.GetHandlerPlayer());
}

static bool not_champion(Effect, Card c) { return c.GetCode() != CARD_GAIA_CHAMPION; }

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMING_ATTACK).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(steercon)
      .SetValue(not_champion)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_GAIA_CHAMPION}};
}

}  // namespace c29477860
