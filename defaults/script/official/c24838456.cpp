// Activate as Chain Link 4 or higher by paying half your Life Points: negate the activations of all
// other Spell and Trap Cards and monster effects in this chain, and destroy those cards.
#include "card_script.h"

namespace c24838456 {

constexpr Passcode id = 24838456;

static bool condition(const Call&) { return Duel::GetCompletedLinkCount() >= 3; }

// Empty unless the link is the activation of a card or of a monster effect.
static Effect effect_to_negate(int link) {
  Effect effect = Duel::GetChainInfo(link).triggering_effect;
  return effect.IsHasType(EFFECT_TYPE_ACTIVATE) || effect.IsMonsterEffect() ? effect : Effect();
}

static bool target(const Call& call) {
  Group negated, destroyed;
  for (int link = 1; link <= call.ev; ++link) {
    Effect effect = effect_to_negate(link);
    if (!effect) continue;
    Card card = effect.GetHandler();
    negated.AddCard(card);
    if (card.IsRelateToEffect(effect)) destroyed.AddCard(card);
  }
  if (call.IsProbe()) return !negated.empty();
  Duel::SetTargetCard(destroyed);
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(negated));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(destroyed));
  return true;
}

static void activate(const Call& call) {
  Group destroyed;
  for (int link = 1; link <= call.ev; ++link) {
    Effect effect = effect_to_negate(link);
    if (!effect || !Duel::NegateActivation(link)) continue;
    Card card = effect.GetHandler();
    if (card.IsRelateToEffect(call.e) && card.IsRelateToEffect(effect)) destroyed.AddCard(card);
  }
  Duel::Destroy(destroyed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetCost(Cost::PayHalfLP)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24838456
