// 2 or more Level 4 monsters. Once per Chain (Quick Effect): you can detach 3 materials from this
// card; Special Summon from your Extra Deck 1 monster with a Rank 1 higher than this card's, except
// a Number monster, by using this card as material. You can detach 7 materials from this card; your
// opponent skips their next turn. Once per turn, during the End Phase: you can attach 1
// Stellarknight card from your Extra Deck to this card as material.
#include "card_script.h"

namespace c18326736 {

constexpr Passcode id = 18326736;

static Query candidates(const Call& call, Card base) {
  int rank = base.GetRank() + 1;
  return Own(call.tp, LOCATION_EXTRA).Where([call, base, rank](Card c) {
    return c.IsRank(rank) && !c.IsSetCard(SET_NUMBER) && Xyz::CanSummonOnTop(call, base, c);
  });
}

static bool xyztg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return Xyz::MayBeSoleMaterial(call.tp, c) && Duel::IsExistingMatchingCard(candidates(call, c));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void xyzop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || c.IsFacedown() || !c.IsControler(call.tp) ||
      !Xyz::MayBeSoleMaterial(call.tp, c)) {
    return;
  }
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call, c));
  if (xyz) Xyz::SummonOnTop(call, c, xyz);
}

static bool skiptg(const Call& call) {
  return !call.IsProbe() || !Duel::IsPlayerAffectedByEffect(call.Opponent(), EFFECT_SKIP_TURN);
}

static void skipop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_SKIP_TURN, Side::Opponent)
      .SetDescription(aux::Stringid(id, 3))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetCondition([](Effect e) { return Duel::GetTurnPlayer() != e.GetHandlerPlayer(); })
      .SetReset(RESET_PHASE | PHASE_END | RESET_OPPO_TURN)
      .RegisterFor(call.tp);
}

static Query stellarknights(const Call& call) {
  Card c = call.Handler();
  return Own(call.tp, LOCATION_EXTRA).Where([call, c](Card t) {
    return t.IsSetCard(SET_STELLARKNIGHT) && t.IsCanBeXyzMaterial(c, call.tp, REASON_EFFECT);
  });
}

static bool mattg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(stellarknights(call));
}

static void matop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card material = step::SelectOne(call.tp, HINTMSG_XMATERIAL, stellarknights(call));
  if (material) Duel::Overlay(c, material);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 2, .max = Xyz::InfiniteMats});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::AND({Cost::DetachFromSelf(3), Cost::HintSelectedEffect}))
      .SetTarget(xyztg)
      .SetOperation(xyzop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::AND({Cost::DetachFromSelf(7), Cost::HintSelectedEffect}))
      .SetTarget(skiptg)
      .SetOperation(skipop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_NUMBER, SET_STELLARKNIGHT}};
}

}  // namespace c18326736
