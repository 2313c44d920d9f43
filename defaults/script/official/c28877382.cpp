// If this card is Normal or Special Summoned, or destroyed by a card effect: you can add 1 Doomz
// monster from your Deck to your hand, except 28877382. (Quick Effect): you can Special Summon 1
// WIND Machine Xyz Monster whose Rank equals this card's Level from your Extra Deck, by using this
// card and all cards equipped to it as the material. (This is treated as an Xyz Summon.) You can
// only use each effect of this card's name once per turn.
#include "card_script.h"

namespace c28877382 {

constexpr Passcode id = 28877382;

static bool thfilter(Card c) { return c.IsSetCard(SET_DOOMZ) && c.IsMonster() && !c.IsCode(id); }

static bool descon(const Call& call) { return (call.r & REASON_EFFECT) != 0; }

static bool spcon(const Call& call) { return call.Handler().GetEquipCount() > 0; }

static Query xyz_monsters(const Call& call) {
  Card c = call.Handler();
  Effect e = call.e;
  Player tp = call.tp;
  int level = c.GetLevel();
  return Own(tp, LOCATION_EXTRA).Where([c, e, tp, level](Card xyz) {
    if (!xyz.IsAttribute(ATTRIBUTE_WIND) || !xyz.IsRace(RACE_MACHINE) || !xyz.IsType(TYPE_XYZ) ||
        !xyz.IsRank(level) || !c.IsCanBeXyzMaterial(xyz, tp, REASON_EFFECT)) {
      return false;
    }
    Group equips = c.GetEquipGroup();
    int fit = 0;
    for (Card eq : equips) {
      if (eq.IsCanBeXyzMaterial(xyz, tp, REASON_EFFECT)) ++fit;
    }
    return fit == c.GetEquipCount() &&
           xyz.IsCanBeSpecialSummoned(e, tp, {.type = SUMMON_TYPE_XYZ}) &&
           Duel::GetLocationCountFromEx(tp, {}, xyz) > 0;
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(xyz_monsters(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
}

static void spop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, xyz_monsters(call));
  if (!xyz || Duel::SpecialSummon(xyz, call.tp, {.type = SUMMON_TYPE_XYZ}) == 0) return;
  xyz.CompleteProcedure();
  Group materials = c.GetEquipGroup().Clone();
  materials.AddCard(c);
  Duel::Overlay(xyz, materials, true);
}

static void initial_effect(Card c) {
  Effect search =
      OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
          .SetDescription(aux::Stringid(id, 0))
          .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
          .AddProperty(EFFECT_FLAG_DELAY)
          .SetCountLimit(1, id);
  search.Register();
  search.Clone().SetCode(EVENT_SPSUMMON_SUCCESS).Register();
  search.Clone().SetCode(EVENT_DESTROYED).SetCondition(descon).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DOOMZ}};
}

}  // namespace c28877382
