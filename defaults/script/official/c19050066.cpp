// Pendulum Effect: once per turn, at the start of the Battle Phase: you can add 1 monster with 300
// ATK and 200 DEF from your Deck to your hand, then destroy this card.
// Monster Effect: if a monster you control is destroyed by battle: you can Special Summon this card
// from your hand. Your opponent's monsters cannot target monsters for attacks, except this card.
// At the end of the Damage Step, if this card was attacked in Defense Position: change it to
// face-up Attack Position.
#include "families/performapal.h"

namespace c19050066 {

constexpr Passcode id = 19050066;

static Query searched(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && c.IsAttack(300) && c.IsDefense(200) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.Handler()));
  return true;
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !step::SearchOne(call.tp, searched(call.tp))) return;
  Duel::BreakEffect();
  Duel::Destroy(c, REASON_EFFECT);
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsReason(REASON_BATTLE) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousControler(tp);
  });
}

static bool only_this(Effect e, Card target) { return target != e.GetHandler(); }

static bool attacked_con(const Call& call) {
  Card c = call.Handler();
  return Duel::GetAttackTarget() == c && c.IsRelateToBattle();
}

static void to_attack(const Call& call) {
  Card c = call.Handler();
  if (c.IsDefensePos()) Duel::ChangePosition(c, POS_FACEUP_ATTACK);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  OptionalTrigger(c, LOCATION_PZONE, EVENT_PHASE | PHASE_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND | CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_HAND, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelf())
      .SetCondition(spcon)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(only_this)
      .Register();

  Watcher(c, EVENT_DAMAGE_STEP_END).SetCondition(attacked_con).SetOperation(to_attack).Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_ODD_EYES, SET_PERFORMAPAL}};
}

}  // namespace c19050066
