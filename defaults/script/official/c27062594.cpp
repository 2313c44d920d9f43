// When an opponent's monster declares a direct attack: negate the attack, then Special Summon this
// card as an Effect Monster (Fiend/LIGHT/Level 1/ATK 0/DEF 0) (this card is also still a Trap).
// During each of your Standby Phases: you can banish any number of Utopia cards with different
// names from your Graveyard; inflict 500 damage to your opponent for each, and this card gains ATK
// equal to the damage inflicted.
#include "card_script.h"

namespace c27062594 {

constexpr Passcode id = 27062594;

static constexpr MonsterData kMonster = {.code = id,
                                         .type = TYPE_MONSTER | TYPE_EFFECT,
                                         .attack = 0,
                                         .defense = 0,
                                         .level = 1,
                                         .race = RACE_FIEND,
                                         .attribute = ATTRIBUTE_LIGHT};

static bool can_summon(Player tp) {
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, kMonster);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return can_summon(call.tp);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Except(call.Handler()).Where([](Card c) {
    return c.IsSetCard(SET_UTOPIA) && c.IsAbleToRemoveAsCost() &&
           aux::SpElimFilter(c, {.faceup = true});
  });
}

static bool damcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished(call));
  Group pool = Duel::GetMatchingGroup(banished(call));
  Group paid;
  while (!pool.empty()) {
    Card pick = step::SelectOne(call.tp, HINTMSG_REMOVE, pool);
    if (!pick) break;
    Passcode code = pick.GetCode();
    pool = pool.Filter([code](Card c) { return !c.IsCode(code); });
    paid.AddCard(pick);
    if (pool.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) break;
  }
  call.e.SetLabel(Duel::Remove(paid, POS_FACEUP, REASON_COST));
  return true;
}

static bool damtg(const Call& call) {
  return call.IsProbe() ||
         step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), call.e.GetLabel() * 500);
}

static void damop(const Call& call) {
  int dealt = step::DamageTargetPlayer();
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, dealt, RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static void activate(const Call& call) {
  if (!Duel::NegateAttack()) return;
  Duel::BreakEffect();
  Card c = step::RelatedSelf(call);
  if (!c || !can_summon(call.tp)) return;
  c.AddMonsterAttribute(TYPE_EFFECT | TYPE_TRAP);
  Duel::SpecialSummonStep(c, call.tp, {.ignore_conditions = true});
  c.AddMonsterAttributeComplete();
  c.RegisterEffect(
      OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
          .SetDescription(aux::Stringid(id, 0))
          .SetCategory(CATEGORY_DAMAGE)
          .SetCountLimit(1)
          .SetCondition([](const Call& standby) { return Duel::IsTurnPlayer(standby.tp); })
          .SetCost(damcost)
          .SetTarget(damtg)
          .SetOperation(damop)
          .SetReset(RESET_EVENT | RESETS_STANDARD),
      /*forced=*/true);
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(aux::OpponentAttacksDirectly)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UTOPIA}};
}

}  // namespace c27062594
