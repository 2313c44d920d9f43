// When you take battle damage from an opponent's attack: Special Summon this card from the hand,
// then you can Special Summon 1 monster from the hand with no more ATK than that damage.
#include "families/battle_summons.h"

namespace c17988746 {

constexpr Passcode id = 17988746;

static bool condition(const Call& call) {
  return call.ep == call.tp && call.rp != call.tp && (call.r & REASON_BATTLE) &&
         aux::OpponentAttacks(call);
}

static void operation(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Query monsters = Own(call.tp, LOCATION_HAND).Where([damage = call.ev](Card c) {
    return c.IsAttackBelow(damage);
  });
  if (step::HasRoom(call.tp) &&
      Duel::IsExistingMatchingCard(monsters.Where(step::Summonable(call))) &&
      step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
    step::SummonOne(call, monsters);
  }
}

static void initial_effect(Card c) {
  battle_summons::SummonFromHand(c, id, EVENT_DAMAGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17988746
