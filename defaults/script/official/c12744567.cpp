// 3 Level 5 monsters. Once per turn: you can target 1 Special Summoned monster your opponent
// controls; attach it to this card as material. If this card with material is destroyed and sent
// to the Graveyard while the card it names is in your Graveyard: you can Special Summon this card,
// but it cannot attack this turn, then you gain Life Points equal to its original ATK.
#include "families/number.h"

namespace c12744567 {

constexpr Passcode id = 12744567;
constexpr Passcode kNamed = 48739166;

static Query takeable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return !c.IsType(TYPE_TOKEN) && c.IsAbleToChangeControler() && c.IsSpecialSummoned();
  });
}

static bool mattg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, takeable(call));
  if (call.IsProbe()) {
    return call.Handler().IsType(TYPE_XYZ) && step::CanTarget(call, takeable(call));
  }
  step::Target(call.tp, HINTMSG_TARGET, takeable(call));
  return true;
}

static void matop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc && !tc.IsImmuneToEffect(call.e)) Duel::Overlay(c, tc, true);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call) && number::IsInGraveyard(call.tp, kNamed);
  Card c = call.Handler();
  int points = c.GetBaseAttack();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  return step::AimAtPlayer(CATEGORY_RECOVER, call.tp, points);
}

static void spop(const Call& call) {
  if (!number::IsInGraveyard(call.tp, kNamed)) return;
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
  Duel::BreakEffect();
  step::RecoverTargetPlayer();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 3});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(number::DestroyedWithMaterial)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}, .xyz_number = 101};
}

}  // namespace c12744567
