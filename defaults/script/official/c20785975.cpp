// 3 Level 5 monsters. Once per turn (Quick Effect): you can detach 1 material from this card, then
// target 1 face-up monster your opponent controls whose ATK differs from its original ATK; inflict
// damage to your opponent equal to the difference, and if you do, banish that monster. If this
// card with material is destroyed and sent to the Graveyard while the card it names is in your
// Graveyard: you can Special Summon this card.
#include "families/number.h"

namespace c20785975 {

constexpr Passcode id = 20785975;
constexpr Passcode kNamed = 94380860;

static int difference(Card c) { return std::abs(c.GetAttack() - c.GetBaseAttack()); }

static Query changed(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.GetAttack() != c.GetBaseAttack() && c.IsAbleToRemove();
  });
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, changed(call));
  Card tc = step::Target(call.tp, HINTMSG_REMOVE, changed(call)).GetFirst();
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), difference(tc)));
  return true;
}

static void rmop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && Duel::Damage(call.Opponent(), difference(tc), REASON_EFFECT) != 0) {
    Duel::Remove(tc, POS_FACEUP, REASON_EFFECT);
  }
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call) && number::IsInGraveyard(call.tp, kNamed);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  if (number::IsInGraveyard(call.tp, kNamed)) step::SummonSelf(call);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 3});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(number::DestroyedWithMaterial)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}, .xyz_number = 103};
}

}  // namespace c20785975
