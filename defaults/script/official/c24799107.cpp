// 1 Dragonmaid monster + 1 Level 5 or higher Dragon monster. In each Standby Phase: you can
// Special Summon 1 Level 9 or lower Dragonmaid from your hand or Graveyard (once per turn by
// name). When your opponent activates a card or effect: you can negate the activation, and if you
// do, destroy that card, then return this card to the Extra Deck and Special Summon 1 card named
// 41232647 from your Extra Deck (once per turn by name).
#include "card_script.h"
#include "families/dragonmaid.h"

namespace c24799107 {

constexpr Passcode id = 24799107;
constexpr Passcode kSuccessor = 41232647;

static bool big_dragon(Card m, const AsMaterial& as) {
  return material::OfRace(RACE_DRAGON)(m, as) && m.IsLevelAbove(5);
}

static Query standby_summons(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_HAND)
      .Where([](Card c) { return dragonmaid::IsDragonmaid(c) && c.IsLevelBelow(9); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(standby_summons(call));
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(1, call.tp, LOCATION_GRAVE | LOCATION_HAND));
}

static void spop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, standby_summons(call)));
}

static Query successors(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp](Card sc) {
    return sc.IsCode(kSuccessor) && sc.IsCanBeSpecialSummoned(e, tp) &&
           Duel::GetLocationCountFromEx(tp, e.GetHandler(), sc) > 0;
  });
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.rp == call.Opponent() &&
         Duel::IsChainNegatable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToExtra() && Duel::IsExistingMatchingCard(successors(call));
  }
  return step::DeclareNegateAndDestroyAnyway(call);
}

static void negop(const Call& call) {
  if (!Duel::NegateActivation(call.ev)) return;
  if (step::AnsweredCard(call)) Duel::Destroy(call.eg, REASON_EFFECT);
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Duel::BreakEffect();
  Duel::SendtoDeck(c, SEQ_DECKTOP, REASON_EFFECT);
  if (!c.IsLocation(LOCATION_EXTRA)) return;
  Card successor = Duel::GetFirstMatchingCard(successors(call));
  if (successor) Duel::SpecialSummon(successor, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {material::OfArchetype(SET_DRAGONMAID), big_dragon});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSuccessor},
          .listed_series = {SET_DRAGONMAID}};
}

}  // namespace c24799107
