// 2 or more Level 10 monsters. Once per turn, when a monster is destroyed by battle: you can
// detach 1 material from this card, then target that monster in the Graveyard; Special Summon it to
// your field in Defense Position. Once per turn: you can target 1 other face-up Special Summoned
// monster you control; gain Life Points equal to its original ATK.
#include "card_script.h"

namespace c21858819 {

constexpr Passcode id = 21858819;

static Filter revivable(const Call& call) {
  Effect e = call.e;
  return [e, summonable = step::Summonable(call, {.position = POS_FACEUP_DEFENSE})](Card c) {
    return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE) && c.IsCanBeEffectTarget(e) &&
           summonable(c);
  };
}

static bool sptg(const Call& call) {
  if (call.chkc) return call.eg.IsContains(call.chkc) && revivable(call)(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && call.eg.IsExists(revivable(call));
  Group fallen = call.eg.Filter(revivable(call));
  Card target = step::SelectOne(call.tp, HINTMSG_SPSUMMON, fallen);
  Duel::SetTargetCard(target);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SpecialSummon(tc, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static Query gainers(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Except(call.Handler()).Where([](Card c) {
    return c.IsFaceup() && c.IsSpecialSummoned() && c.GetBaseAttack() > 0;
  });
}

static bool rectg(const Call& call) {
  if (call.chkc) return gainers(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(gainers(call));
  Card target = step::Target(call.tp, HINTMSG_TARGET, gainers(call)).GetFirst();
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, target.GetBaseAttack()));
  return true;
}

static void recop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && tc.GetAttack() > 0) Duel::Recover(call.tp, tc.GetBaseAttack(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 10, .count = 2, .max = Xyz::InfiniteMats});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21858819
