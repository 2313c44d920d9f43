// 2 or more Number Xyz Monsters of the same Rank that have materials. While you control another
// face-up Number Xyz Monster, this card cannot be destroyed by battle or card effects. Once per
// turn: you can Special Summon Number monsters of Rank 9 or lower with 3000 or less ATK and
// different Ranks from your Extra Deck, up to the number of differently named materials this card
// has, with their effects negated, then detach 1 material from this card. For the rest of this
// turn your opponent takes half battle damage and you cannot Special Summon.
#include "card_script.h"

namespace c23187256 {

constexpr Passcode id = 23187256;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsType(TYPE_XYZ, as) && c.IsSetCard(SET_NUMBER, as) && c.GetOverlayCount() > 0;
}

// Equip Spells that serve as materials have no Rank to match.
static bool one_rank(const Group& materials) {
  return materials.Filter([](Card c) { return !c.IsHasEffect(EFFECT_EQUIP_SPELL_XYZ_MAT); })
             .GetClassCount(&Card::GetRank) == 1;
}

static bool protcon(Effect e) {
  Card c = e.GetHandler();
  return Duel::IsExistingMatchingCard(
      Own(c.GetControler(), LOCATION_MZONE).Except(c).Where([](Card m) {
        return m.IsFaceup() && m.IsSetCard(SET_NUMBER) && m.IsType(TYPE_XYZ);
      }));
}

static Query candidates(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA).Where([tp, summonable = step::Summonable(call)](Card c) {
    return c.IsSetCard(SET_NUMBER) && c.IsRankBelow(9) && c.IsAttackBelow(3000) &&
           Duel::GetLocationCountFromEx(tp, {}, c) > 0 && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(candidates(call)) && call.Handler().GetOverlayCount() > 0;
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void summon_numbers(const Call& call) {
  Card c = call.Handler();
  int count = c.GetOverlayGroup().GetClassCount(&Card::GetCode);
  if (step::IsOneAtATime(call.tp)) count = 1;
  if (std::optional<int> gate = aux::CheckSummonGate(call.tp)) count = std::min(count, *gate);
  Group pool = Duel::GetMatchingGroup(candidates(call));
  if (count <= 0 || pool.empty()) return;
  while (true) {
    Card number = step::SelectOne(call.tp, HINTMSG_SPSUMMON, pool);
    if (!number) break;
    if (Duel::SpecialSummonStep(number, call.tp)) step::NegateMonster(c, number);
    int rank = number.GetRank();
    pool = pool.Filter([rank, tp = call.tp](Card x) {
      return !x.IsRank(rank) && x.IsLocation(LOCATION_EXTRA) &&
             Duel::GetLocationCountFromEx(tp, {}, x) > 0;
    });
    --count;
    if (pool.empty() || count <= 0 || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) break;
  }
  Duel::SpecialSummonComplete();
  Duel::BreakEffect();
  c.RemoveOverlayCard(call.tp, 1, 1, REASON_EFFECT);
}

static void spop(const Call& call) {
  summon_numbers(call);
  Card c = call.Handler();
  FieldEffect(c, EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTargetRange(Side::Opponent)
      .SetValue(HALF_DAMAGE)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  FieldEffect(c, EFFECT_CANNOT_SPECIAL_SUMMON)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_CLIENT_HINT)
      .SetTargetRange(Side::You)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c,
                    {.filter = matfilter, .count = 2, .max = Xyz::InfiniteMats, .check = one_rank});

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(protcon)
      .SetValue(1)
      .RegisterWithClones({EFFECT_INDESTRUCTABLE_EFFECT});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_NUMBER}, .xyz_number = 93};
}

}  // namespace c23187256
