// Target 1 face-up monster your opponent controls: inflict damage to them equal to half its
// original ATK. Your monsters cannot attack the turn you activate this card.
#include "card_script.h"

namespace c1036974 {

constexpr Passcode id = 1036974;

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::GetActivityCount(call.tp, ACTIVITY_ATTACK) == 0;
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_OATH)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  return true;
}

static bool filter(Card c) { return c.IsFaceup() && c.GetBaseAttack() > 0; }

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(filter);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_TARGET, monsters);
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 0));
  return true;
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    Duel::Damage(call.Opponent(), Half(tc.GetBaseAttack()), REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1036974
