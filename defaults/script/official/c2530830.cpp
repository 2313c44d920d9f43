// 3 Level 9 monsters
// You can also Xyz Summon this card by using 1 Rank 8 Galaxy-Eyes Xyz Monster you control as
// material. Cannot be used as material for an Xyz Summon. Once per turn: you can detach 1 material
// from this card, then target 1 card on the field; destroy it. If this Xyz Summoned card you
// controlled is destroyed by your opponent's card effect, or by battle with an attacking monster of
// your opponent's, and sent to your Graveyard: you can target 1 Rank 8 dragon in your Graveyard
// with the name this card lists; Special Summon it.
#include "families/photon.h"

namespace c2530830 {

constexpr Passcode id = 2530830;
constexpr Passcode kRevived = 18963306;

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsSetCard(SET_GALAXY_EYES, as) && c.IsType(TYPE_XYZ, as) &&
         c.GetRank() == 8;
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  Player opp = call.Opponent();
  // The attacker may have fallen in the same battle: the side it fought on is the battle's to tell.
  bool by_opponent = c.IsReason(REASON_EFFECT) ||
                     (c.IsReason(REASON_BATTLE) && step::BattleSideOf(Duel::GetAttacker()) == opp);
  return call.rp == opp && c.IsPreviousControler(call.tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsReason(REASON_DESTROY) && by_opponent && c.IsXyzSummoned();
}

static bool sptg(const Call& call) {
  Query revived = Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return c.IsCode(kRevived); });
  if (call.IsProbe() && !call.chkc)
    return step::CanTargetWithRoom(call, revived.Where(step::Summonable(call)));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON,
                                revived.Where(step::Summonable(call)));
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 9,
                        .count = 3,
                        .max = 3,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0)});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_CANNOT_BE_XYZ_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation([](const Call& call) { step::SummonTarget(call); })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRevived},
          .listed_series = {SET_GALAXY_EYES}};
}

}  // namespace c2530830
