// 2 Prank-Kids monsters. If this card is Fusion Summoned: it loses 1000 ATK, and if it does, it can
// attack directly this turn. You can Tribute this card, then target 2 Prank-Kids cards with
// different names in your Graveyard, except Fusion Monsters; Special Summon them, but they cannot
// attack this turn. You can use each effect of this card's name only once per turn.
#include "families/prank_kids.h"

namespace c18514525 {

constexpr Passcode id = 18514525;

static bool atkcon(Effect e) { return e.GetHandler().IsFusionSummoned(); }

static void atkop(const Call& call) {
  Card c = call.Handler();
  int before = c.GetAttack();
  if (!c.IsRelateToEffect(call.e) || !c.IsFaceup() || before < 1000) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, -1000, RESETS_STANDARD_PHASE_END);
  if (c.GetAttack() != before - 1000) return;
  c.RegisterEffect(SingleEffect(c, EFFECT_DIRECT_ATTACK)
                       .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                       .SetDescription(aux::SystemString(3205))
                       .SetReset(RESETS_STANDARD_PHASE_END));
}

static Query pool(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([e = call.e, summonable = step::Summonable(call)](Card c) {
        return prank_kids::Is(c) && !c.IsType(TYPE_FUSION) && c.IsCanBeEffectTarget(e) &&
               summonable(c);
      });
}

static bool sptg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    Card c = call.Handler();
    int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE) + (c.GetSequence() < 5 ? 1 : 0);
    return zones >= 2 && !step::IsOneAtATime(call.tp) &&
           aux::CanSelectGroup(Duel::GetMatchingGroup(pool(call)),
                               prank_kids::PairPick(HINTMSG_SPSUMMON));
  }
  return prank_kids::TargetPair(call, pool(call), CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON);
}

static void cannot_attack(Card source, Card monster) {
  monster.RegisterEffect(SingleEffect(source, EFFECT_CANNOT_ATTACK)
                             .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                             .SetDescription(aux::SystemString(3206))
                             .SetReset(RESETS_STANDARD_PHASE_END));
}

static void spop(const Call& call) {
  Group monsters = Duel::GetTargetCards(call.e);
  if (monsters.empty() || Duel::GetLocationCount(call.tp, LOCATION_MZONE) < monsters.size() ||
      (monsters.size() > 1 && step::IsOneAtATime(call.tp))) {
    return;
  }
  step::SummonTogether(call, monsters, cannot_attack);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_PRANK_KIDS), 2);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PRANK_KIDS}};
}

}  // namespace c18514525
