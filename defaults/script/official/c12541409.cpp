// When your opponent activates a monster effect, while you control a face-up Infernity monster:
// negate that effect, then you can inflict damage to your opponent equal to the negated card's
// Level x 100. You can only activate 1 card of this card's name per turn. If you have no cards in
// your hand, you can activate this card the turn it was Set.
#include "families/infernity.h"

namespace c12541409 {

constexpr Passcode id = 12541409;

static bool condition(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         Duel::IsChainDisablable(call.ev) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && infernity::Is(c) && c.IsMonster();
         }));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  Card rc = call.re.GetHandler();
  if (rc.HasLevel()) {
    Duel::SetPossibleOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), rc.GetLevel() * 100));
  }
  return true;
}

static void activate(const Call& call) {
  Card rc = call.re.GetHandler();
  if (!Duel::NegateEffect(call.ev) || !rc.HasLevel() ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Duel::BreakEffect();
  int damage = rc.GetLevel() * 100;
  if (damage > 0) Duel::Damage(call.Opponent(), damage, REASON_EFFECT);
}

static bool set_turn_con(Effect e) { return infernity::HandIsEmpty(e.GetHandlerPlayer()); }

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_DAMAGE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  SingleEffect(c, EFFECT_TRAP_ACT_IN_SET_TURN)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetCondition(set_turn_con)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INFERNITY}};
}

}  // namespace c12541409
