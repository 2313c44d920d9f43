// 1 specific monster + 1 Fluffal monster. Must be Fusion Summoned. Once per turn by name: if this
// card has not attacked directly this turn, target 1 face-up monster your opponent controls:
// destroy it, and if you do, inflict damage to your opponent equal to its original ATK. This card
// cannot attack directly the turn you activate this effect.
#include "card_script.h"

namespace c10383554 {

constexpr Passcode id = 10383554;
constexpr Passcode kNamedMaterial = 34688023;

static int printed_attack(Card c) { return std::max(c.GetTextAttack(), 0); }

static bool cost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.IsDirectAttacked();
  SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK)
      .SetDescription(aux::SystemString(3207))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
  return true;
}

static bool target(const Call& call) {
  Query faceup = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.chkc) return faceup.Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, faceup);
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, faceup).GetFirst();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), printed_attack(tc)));
  return true;
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int damage = printed_attack(tc);
  if (Duel::Destroy(tc, REASON_EFFECT) > 0) Duel::Damage(call.Opponent(), damage, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kNamedMaterial, material::OfArchetype(SET_FLUFFAL)});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::fuslimit)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_FLUFFAL},
          .material_setcode = {SET_FLUFFAL, SET_EDGE_IMP}};
}

}  // namespace c10383554
