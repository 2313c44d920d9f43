// While you control an equipped monster, monsters your opponent controls must attack, and must
// attack an equipped monster. While your Mikanko monster battles, your opponent cannot activate
// cards or effects. At the end of the Damage Step, if your Mikanko monster attacked: you can send 1
// Equip Card you control to the Graveyard; it can attack a monster again in a row.
#include "families/mikanko.h"

namespace c17255673 {

constexpr Passcode id = 17255673;

static bool has_equipped(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(mikanko::IsEquipped));
}

static bool equipped_target(Card c) { return mikanko::IsEquipped(c); }

// The battle's records name its monster after it left: destroyed, or back on the field as a new
// card, it battles no more.
static bool in_battle(Effect e) {
  Card monster = Duel::GetBattleMonster(e.GetHandlerPlayer());
  return monster && monster.IsRelateToBattle() && monster.IsFaceup() && mikanko::Is(monster);
}

static bool atkcon(const Call& call) {
  Card monster = Duel::GetBattleMonster(call.tp);
  return monster && mikanko::Is(monster) && monster == Duel::GetAttacker() &&
         monster.CanChainAttack({.limit = 0, .monsters_only = true});
}

static Query equips(const Call& call) {
  return Own(call.tp, LOCATION_SZONE).Where([](Card c) { return c.IsType(TYPE_EQUIP); });
}

static void atkop(const Call&) {
  Card attacker = Duel::GetAttacker();
  if (!attacker || !attacker.IsRelateToBattle()) return;
  step::Give(attacker, attacker, EFFECT_CANNOT_DIRECT_ATTACK, {},
             RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE | PHASE_DAMAGE_CAL,
             EFFECT_FLAG_CANNOT_DISABLE);
  Duel::ChainAttack();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Effect must = FieldEffect(c, LOCATION_FZONE, EFFECT_MUST_ATTACK)
                    .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                    .SetCondition(has_equipped)
                    .Register();
  must.Clone()
      .SetCode(EFFECT_MUST_ATTACK_MONSTER)
      .SetValue(aux::TargetBoolFunction(equipped_target))
      .Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition(in_battle)
      .SetValue(1)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(atkcon)
      .SetCost(Cost::ToGrave(equips))
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MIKANKO}};
}

}  // namespace c17255673
