// 2 Level 5 monsters. Once per turn, if this card has not attacked directly this turn: you can
// detach 1 material from this card, then target 1 face-up monster your opponent controls; destroy
// it, and if you do, inflict damage to your opponent equal to its original ATK. This card cannot
// attack directly the turn you activate this effect.
#include "families/number.h"

namespace c29669359 {

constexpr Passcode id = 29669359;

static bool oathcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.IsDirectAttacked();
  SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK)
      .SetDescription(aux::SystemString(3207))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
  return true;
}

static Query faceups(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static int printed_attack(Card c) { return std::max(c.GetTextAttack(), 0); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, faceups(call));
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, faceups(call)).GetFirst();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), printed_attack(tc)));
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsMonster() || !tc.IsControler(call.Opponent())) return;
  int damage = printed_attack(tc);
  if (Duel::Destroy(tc, REASON_EFFECT) > 0) Duel::Damage(call.Opponent(), damage, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::AND({Cost::DetachFromSelf(1), oathcost}))
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 61}; }

}  // namespace c29669359
