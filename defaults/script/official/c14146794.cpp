// During damage calculation, if an Ignister monster you control is attacked and you would take
// battle damage: you can discard this card; you take no battle damage from that battle. When an
// effect is activated that would inflict damage to your opponent, from the monster effect of an
// Ignister or the Spell or Trap effect of an AI card: you can banish this card from your Graveyard;
// the damage that effect inflicts to your opponent is doubled. You can use each effect of this
// card's name once per turn.
#include "families/ignister.h"

namespace c14146794 {

constexpr Passcode id = 14146794;

static bool shieldcon(const Call& call) {
  Card target = Duel::GetAttackTarget();
  // One that an earlier link moved on since is no longer attacked.
  return target && target.IsRelateToBattle() && target.IsControler(call.tp) &&
         ignister::Is(target) && Duel::GetBattleDamage(call.tp) > 0;
}

static void shieldop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_AVOID_BATTLE_DAMAGE, Side::You)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.tp);
}

static bool declared_for(const std::optional<OperationInfo>& info, Player player) {
  return info && (info->player == player || info->player == PLAYER_ALL);
}

static bool dmgcon(const Call& call) {
  Card rc = call.re.GetHandler();
  if (!(call.re.IsMonsterEffect() && rc.IsSetCard(SET_IGNISTER)) &&
      !(call.re.IsSpellTrapEffect() && rc.IsSetCard(SET_AI))) {
    return false;
  }
  Player p = call.Opponent();
  bool reverses_damage = Duel::IsPlayerAffectedByEffect(p, EFFECT_REVERSE_DAMAGE) &&
                         !Duel::IsPlayerAffectedByEffect(p, EFFECT_REVERSE_RECOVER);
  bool reverses_recovery = Duel::IsPlayerAffectedByEffect(p, EFFECT_REVERSE_RECOVER) &&
                           !Duel::IsPlayerAffectedByEffect(p, EFFECT_REVERSE_DAMAGE);
  bool no_damage = static_cast<bool>(Duel::IsPlayerAffectedByEffect(p, EFFECT_NO_EFFECT_DAMAGE));
  if (declared_for(Duel::GetOperationInfo(call.ev, CATEGORY_DAMAGE), p) && !reverses_damage &&
      !no_damage) {
    return true;
  }
  return declared_for(Duel::GetOperationInfo(call.ev, CATEGORY_RECOVER), p) && reverses_recovery &&
         !no_damage;
}

// Only the damage dealt by an effect while the answered link resolves.
static int doubled(Effect e, Effect, int amount, Reason r) {
  return aux::DealtByAnsweredLink(e, r) ? amount * 2 : amount;
}

static void dmgop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::Opponent)
      .SetLabel(Duel::GetChainInfo(call.ev).chain_id)
      .SetValue(doubled)
      .SetReset(RESET_CHAIN)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCountLimit(1, id)
      .SetCondition(shieldcon)
      .SetCost(Cost::SelfDiscard)
      .SetOperation(shieldop)
      .Register();

  Quick(c, LOCATION_GRAVE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(dmgcon)
      .SetCost(Cost::SelfBanish)
      .SetOperation(dmgop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_IGNISTER, SET_AI}};
}

}  // namespace c14146794
