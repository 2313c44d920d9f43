// 1 Trickstar monster, except a Link Monster. You can Special Summon this card's name only once per
// turn. If a Trickstar monster you control battles and a monster is destroyed by that battle: you
// can banish this card from your Graveyard, then target 1 of the destroyed monsters; inflict damage
// to your opponent equal to its original ATK. You can use this effect of this card's name only once
// per turn.
#include "families/trickstar.h"

namespace c298846 {

constexpr Passcode id = 298846;

static bool material(Card c, const AsMaterial& as) {
  return c.IsSetCard(SET_TRICKSTAR, as) && !c.IsType(TYPE_LINK, as);
}

// The monster that destroyed the one alone is asked which side it fought on by the battle's
// records, as it may have left the field since.
static bool damcon(const Call& call) {
  if (call.eg.IsContains(call.Handler())) return false;
  Player tp = call.tp;
  bool alone = call.eg.size() == 1;
  return call.eg.IsExists([tp, alone](Card m) {
    if (m.IsPreviousControler(tp) && m.IsPreviousSetCard(SET_TRICKSTAR)) return true;
    Card opponent = m.GetBattleTarget();
    return alone && opponent && step::BattleSideOf(opponent) == tp && trickstar::Is(opponent);
  });
}

static bool damtg(const Call& call) {
  Effect e = call.e;
  Group destroyed = call.eg;
  auto valid = [e, destroyed](Card m) {
    return destroyed.IsContains(m) && m.IsCanBeEffectTarget(e) && m.GetBaseAttack() > 0;
  };
  if (call.chkc) return valid(call.chkc);
  if (call.IsProbe()) return destroyed.IsExists(valid);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TARGET);
  Card tc = destroyed.GetFirst();
  if (destroyed.size() > 1) tc = destroyed.FilterSelect(call.tp, valid).GetFirst();
  Duel::SetTargetCard(step::Found(tc));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), tc.GetBaseAttack()));
  return true;
}

static void damop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.GetBaseAttack() > 0) {
    Duel::Damage(call.Opponent(), tc.GetBaseAttack(), REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material, .min = 1, .max = 1});
  c.SetSPSummonOnce(id);

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_TRICKSTAR}};
}

}  // namespace c298846
