// When this card is activated: you can Special Summon 1 Tellarknight or Constellar monster from
// your hand or Graveyard. Once per turn: you can target 1 Tellarknight or Constellar Xyz monster
// you control; Special Summon from your Extra Deck 1 Tellarknight or Constellar Xyz monster with a
// different Rank, by using that target as material. You can activate only 1 card of this name per
// turn.
#include "families/tellarknight.h"

namespace c10125011 {

constexpr Passcode id = 10125011;

static bool is_ours(Card c) { return c.IsSetCard({SET_TELLARKNIGHT, SET_CONSTELLAR}); }

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Group summonable = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(aux::NecroValleyFilter([call](Card c) {
        return is_ours(c) && c.IsCanBeSpecialSummoned(call.e, call.tp);
      })));
  if (summonable.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable);
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static Query candidates(const Call& call, Card base) {
  int rank = base.GetRank();
  return Own(call.tp, LOCATION_EXTRA).Where([call, base, rank](Card c) {
    return c.IsType(TYPE_XYZ) && is_ours(c) && !c.IsRank(rank) &&
           base.IsType(TYPE_XYZ, {.summoned = c, .type = SUMMON_TYPE_XYZ, .player = call.tp}) &&
           base.IsCanBeXyzMaterial(c) && Duel::GetLocationCountFromEx(call.tp, base, c) > 0 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp, {.type = SUMMON_TYPE_XYZ});
  });
}

static Query bases(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_XYZ) && is_ours(c) && Xyz::MayBeSoleMaterial(call.tp, c) &&
           Duel::IsExistingMatchingCard(candidates(call, c));
  });
}

static bool xyztg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, bases(call));
  step::Target(call.tp, HINTMSG_TARGET, bases(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void xyzop(const Call& call) {
  Card base = Duel::GetFirstTarget();
  if (!base || base.IsFacedown() || !base.IsRelateToEffect(call.e) ||
      base.IsControler(call.Opponent()) || base.IsImmuneToEffect(call.e) ||
      !Xyz::MayBeSoleMaterial(call.tp, base)) {
    return;
  }
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call, base));
  if (xyz) Xyz::SummonOnTop(call, base, xyz);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(xyztg)
      .SetOperation(xyzop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_TELLARKNIGHT, SET_CONSTELLAR}};
}

}  // namespace c10125011
