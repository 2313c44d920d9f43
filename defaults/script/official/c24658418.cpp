// When a face-up Galaxy monster you control is targeted for an attack: you can Special Summon this
// card from your hand in Defense Position. When this card is Special Summoned by this effect: you
// can Xyz Summon 1 Galaxy Xyz Monster using Galaxy monsters you control as material.
#include "families/photon.h"

namespace c24658418 {

constexpr Passcode id = 24658418;

constexpr SummonOptions kDefending = {.type = kOwnEffectSummon, .position = POS_FACEUP_DEFENSE};

static bool spcon(const Call& call) {
  Card at = Duel::GetAttackTarget();
  return at && at.IsFaceup() && at.IsControler(call.tp) && at.IsSetCard(SET_GALAXY);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call, {.position = POS_FACEUP_DEFENSE});
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) { step::SummonSelfWith(call, kDefending); }

static bool xyzcon(const Call& call) { return call.Handler().GetSummonType() == kOwnEffectSummon; }

static Group materials(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_GALAXY) && !c.IsType(TYPE_TOKEN);
  }));
}

static Query candidates(Player tp) {
  Group pool = materials(tp);
  return Own(tp, LOCATION_EXTRA).Where([pool](Card c) {
    return c.IsSetCard(SET_GALAXY) && c.IsXyzSummonable({.pool = pool});
  });
}

static bool xyztg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, candidates(call.tp));
}

static void xyzop(const Call& call) {
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call.tp));
  if (xyz) Duel::XyzSummon(call.tp, xyz, {.pool = materials(call.tp)});
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(xyzcon)
      .SetTarget(xyztg)
      .SetOperation(xyzop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GALAXY}};
}

}  // namespace c24658418
