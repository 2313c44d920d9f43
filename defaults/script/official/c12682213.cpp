// When a Spell or Trap Card, or a monster effect, is activated on the field: pay half your Life
// Points; negate the activation and destroy that card, then destroy all other cards that were in
// its column.
#include "card_script.h"

namespace c12682213 {

constexpr Passcode id = 12682213;

static bool condition(const Call& call) {
  return (Duel::GetChainInfo(call.ev).triggering.location & LOCATION_ONFIELD) &&
         aux::CanNegateCardOrMonsterEffect(call);
}

static Group column_of(Card card, const Call& call) {
  Card spared = call.e.IsHasType(EFFECT_TYPE_ACTIVATE) ? step::RelatedSelf(call) : Card();
  return card.GetColumnGroup() - spared;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  Card answered = step::AnsweredCard(call);
  if (answered && answered.IsDestructable()) {
    Duel::SetOperationInfo(CATEGORY_DESTROY,
                           {.cards = call.eg + column_of(answered, call), .count = 1});
  }
  return true;
}

static void activate(const Call& call) {
  if (!Duel::NegateActivation(call.ev)) return;
  Card answered = step::AnsweredCard(call);
  if (!answered) return;
  Group column = column_of(answered, call);
  if (Duel::Destroy(call.eg, REASON_EFFECT) == 0 || column.empty()) return;
  Duel::BreakEffect();
  Duel::Destroy(column, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetCost(Cost::PayHalfLP)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12682213
