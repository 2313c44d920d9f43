// 2 Level 4 DARK monsters. Once per turn: you can detach 1 material from this card; Special Summon
// from your Extra Deck 1 Raidraptor, Xyz Dragon or Phantom Knights Xyz Monster whose Rank is 1
// higher or 1 lower than this card's, by using this face-up card you control as material (this is
// treated as an Xyz Summon). Destroy it during the End Phase of your opponent's next turn.
#include "families/phantom_knights.h"

namespace c28781003 {

constexpr Passcode id = 28781003;

static Query candidates(const Call& call, Card m, const Group& must) {
  int rank = m.GetRank();
  Player tp = call.tp;
  Effect e = call.e;
  return Own(tp, LOCATION_EXTRA).Where([=](Card x) {
    return x.IsType(TYPE_XYZ) &&
           x.IsSetCard({SET_RAIDRAPTOR, SET_XYZ_DRAGON, SET_THE_PHANTOM_KNIGHTS}) &&
           (x.IsRank(rank - 1) || x.IsRank(rank + 1)) &&
           Duel::GetLocationCountFromEx(tp, Group().AddCard(m), x) > 0 &&
           (must.empty() || must.IsContains(m)) && m.IsCanBeXyzMaterial(x, tp) &&
           x.IsCanBeSpecialSummoned(e, tp, {.type = SUMMON_TYPE_XYZ});
  });
}

static Group must_group(const Call& call) {
  return aux::GetMustBeMaterialGroup(call.tp, REASON_XYZ);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    Card c = call.Handler();
    Group must = must_group(call);
    return (must.empty() || (must.size() == 1 && must.IsContains(c))) &&
           Duel::IsExistingMatchingCard(candidates(call, c, must));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static bool descon(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  return Duel::IsTurnPlayer(call.Opponent()) && monster && monster.HasFlagEffect(id);
}

static void desop(const Call& call) { Duel::Destroy(call.e.GetLabelObject<Card>(), REASON_EFFECT); }

static void spop(const Call& call) {
  Card c = call.Handler();
  Group must = must_group(call);
  if (!c.IsFaceup() || !c.IsRelateToEffect(call.e) || !c.IsControler(call.tp) ||
      c.IsImmuneToEffect(call.e)) {
    return;
  }
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call, c, must));
  if (!xyz) return;
  Group self = Group().AddCard(c);
  xyz.SetMaterial(self);
  Duel::Overlay(xyz, self);
  if (Duel::SpecialSummon(xyz, call.tp, {.type = SUMMON_TYPE_XYZ, .position = POS_FACEUP}) == 0) {
    return;
  }
  xyz.CompleteProcedure();
  // The mark and its hint last through the opponent's next End Phase that is played, whether or
  // not the monster fell there; a turn of theirs that is skipped hands them on.
  xyz.RegisterFlagEffect(
      id, RESETS_STANDARD_PHASE_END | RESET_OPPO_TURN | RESET_PLAYED,
      {.property = EFFECT_FLAG_CLIENT_HINT, .reset_count = 1, .description = aux::Stringid(id, 1)});
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabelObject(xyz)
      .SetCondition(descon)
      .SetOperation(desop)
      .SetReset(RESETS_STANDARD_PHASE_END | RESET_OPPO_TURN)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_DARK), .level = 4, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_THE_PHANTOM_KNIGHTS, SET_RAIDRAPTOR, SET_XYZ_DRAGON}};
}

}  // namespace c28781003
