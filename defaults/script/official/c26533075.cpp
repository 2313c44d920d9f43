// When an opponent's monster declares an attack: target it; change it to Defense Position. If this
// Set card is destroyed by an opponent's Spell or Trap effect and sent to the Graveyard: target 1
// monster on the field; destroy it.
#include "card_script.h"

namespace c26533075 {

constexpr Passcode id = 26533075;

static bool target(const Call& call) {
  return step::TargetAttacker(call, CATEGORY_POSITION, &Card::IsCanChangePosition);
}

static void activate(const Call& call) {
  if (Card attacker = step::AttackingTarget(call))
    Duel::ChangePosition(attacker, POS_FACEUP_DEFENSE);
}

static bool descon(const Call& call) {
  Card c = call.Handler();
  return (call.r & REASON_DESTROY) && call.rp == call.Opponent() && call.re &&
         call.re.IsSpellTrapEffect() && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.IsPreviousPosition(POS_FACEDOWN);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::InOpponentsTurn)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(descon)
      .Does(action::Checked(action::DestroyTarget(Anyones(LOCATION_MZONE))))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26533075
