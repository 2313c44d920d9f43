// Once per turn, when the opponent activates a Spell Card: destroy it, and if you do, the opponent
// takes 800 damage.
#include "card_script.h"
#include "families/chain_answers.h"

namespace c15175429 {

// Answers an opponent's Spell activation from the Monster Zone. The condition filters the chain
// event, the target step declares destruction and damage, and the operation makes the damage
// depend on the destruction.
constexpr Passcode id = 15175429;
constexpr int kDamage = 800;

// EFFECT_TYPE_ACTIVATE narrows this to a Spell Card being activated; an effect used by a Spell
// already face-up lacks that type and does not qualify.
static bool condition(const Call& call) {
  return chain_answers::IsStanding(call) && call.ep != call.tp &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsSpellEffect();
}

static bool target(const Call& call) {
  if (call.IsProbe()) return call.re.GetHandler().IsDestructable();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), kDamage));
  return true;
}

static void operation(const Call& call) {
  // A Spell that is no longer related to its own activation is left alone, and a destruction count
  // of 0 skips the damage.
  if (call.re.GetHandler().IsRelateToEffect(call.re) && Duel::Destroy(call.eg, REASON_EFFECT) > 0) {
    Duel::Damage(call.Opponent(), kDamage, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15175429
