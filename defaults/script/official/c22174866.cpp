// While your Life Points are higher than your opponent's, monsters your opponent controls lose 500
// ATK and DEF. Once per turn, when you gain Life Points: target 1 Spell or Trap your opponent
// controls; return it to the hand.
#include "card_script.h"

namespace c22174866 {

constexpr Passcode id = 22174866;

static bool ahead(Effect e) {
  Player tp = e.GetHandlerPlayer();
  return Duel::GetLP(tp) > Duel::GetLP(tp.Opponent());
}

static bool thcon(const Call& call) { return call.ep == call.tp; }

static bool thfilter(Card c) { return c.IsOnField() && c.IsSpellTrap() && c.IsAbleToHand(); }

static bool thtg(const Call& call) {
  Query query = Opposing(call.tp, LOCATION_ONFIELD).Where(thfilter);
  if (call.chkc) return query.Matches(call.chkc);
  if (call.IsProbe()) return call.ep == call.tp && call.Handler().IsRelateToEffect(call.e);
  return step::TargetIfAny(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, query);
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(ahead)
      .SetValue(-500)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_RECOVER)
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22174866
