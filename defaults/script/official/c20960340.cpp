// When an opponent's monster with ATK greater than or equal to your Life Points declares a direct
// attack: Special Summon this card as an Effect Monster (Warrior/LIGHT/Level 4/ATK ?/DEF 0) with
// ATK equal to your Life Points (this card is also still a Trap), then the attack targets it. If
// it is destroyed by that battle: inflict damage to your opponent equal to its ATK.
#include "card_script.h"
#include "families/attack_answers.h"

namespace c20960340 {

constexpr Passcode id = 20960340;

static MonsterData monster(int attack) {
  return {.code = id,
          .setcode = {},
          .type = TYPE_MONSTER | TYPE_EFFECT,
          .attack = attack,
          .defense = 0,
          .level = 4,
          .race = RACE_WARRIOR,
          .attribute = ATTRIBUTE_LIGHT};
}

static bool strong_enough(Card attacker, Player tp) {
  return attacker.IsAttackAbove(Duel::GetLP(tp));
}

// Whose attack it is comes from the battle's records. The attacker's ATK is asked as it is while it
// is still in the battle; of one that has moved on since, as it was when it declared the attack.
static bool condition(const Call& call) {
  if (!attack_answers::TheyAttackDirectly(call)) return false;
  Card attacker = Duel::GetAttacker();
  return attacker.IsRelateToBattle() ? strong_enough(attacker, call.tp)
                                     : step::CountKeptEventCards(call) > 0;
}

static bool can_summon(const Call& call, int attack) {
  return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 &&
         Duel::IsPlayerCanSpecialSummonMonster(call.tp, monster(attack));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return can_summon(call, Duel::GetLP(call.tp));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static bool damcon(const Call& call) { return call.Handler().IsStatus(STATUS_BATTLE_DESTROYED); }

static bool damtg(const Call& call) {
  return call.IsProbe() ||
         step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), call.Handler().GetAttack());
}

static void damop(const Call& call) {
  Duel::Damage(Duel::GetChainInfo(0).target_player, call.Handler().GetAttack(), REASON_EFFECT);
}

static void activate(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  int lp = Duel::GetLP(call.tp);
  if (!can_summon(call, lp)) return;
  c.AddMonsterAttribute(TYPE_TRAP | TYPE_EFFECT, monster(lp));
  Duel::SpecialSummonStep(c, call.tp, {.ignore_conditions = true, .position = POS_FACEUP_ATTACK});
  c.AddMonsterAttributeComplete();
  step::Give(c, c, EFFECT_SET_ATTACK, lp);
  c.RegisterEffect(ForcedTrigger(c, EVENT_BATTLED)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_DAMAGE)
                       .SetCondition(damcon)
                       .SetTarget(damtg)
                       .SetOperation(damop)
                       .SetReset(RESET_EVENT | RESETS_STANDARD),
                   /*forced=*/true);
  Duel::SpecialSummonComplete();
  Card attacker = Duel::GetAttacker();
  if (attacker && attacker.CanAttack() && attacker.IsFaceup() &&
      !attacker.IsImmuneToEffect(call.e) && !attacker.IsStatus(STATUS_ATTACK_CANCELED)) {
    Duel::BreakEffect();
    Duel::ChangeAttackTarget(c);
  }
}

static void initial_effect(Card c) {
  Effect activation = Activation(c, EVENT_ATTACK_ANNOUNCE)
                          .SetCategory(CATEGORY_SPECIAL_SUMMON)
                          .SetCondition(condition)
                          .SetTarget(target)
                          .SetOperation(activate)
                          .Register();
  step::KeepEventCardsFor(activation, strong_enough);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20960340
