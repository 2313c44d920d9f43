// Target 1 Spell or Trap the opponent controls: return it to the hand. Neither this card's
// activation nor its effect can be negated.
#include "card_script.h"

namespace c15866454 {

constexpr Passcode id = 15866454;

static bool filter(Card c) { return c.IsSpellTrap() && c.IsAbleToHand(); }

static bool target(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD).Where(filter);
  return step::TargetAndDeclareForPlayer(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, cards);
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsControler(call.Opponent())) Duel::SendtoHand(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_CANNOT_DISABLE |
                   EFFECT_FLAG_CANNOT_NEGATE | EFFECT_FLAG_CANNOT_INACTIVATE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15866454
