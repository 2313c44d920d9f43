// When an opponent's monster declares a direct attack: Special Summon this card from the hand, then
// end the Battle Phase. Banish it when it leaves the field.
#include "families/battle_summons.h"

namespace c19665973 {

constexpr Passcode id = 19665973;

static void operation(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Duel::BreakEffect();
  step::EndBattlePhase(call.Opponent());
  SingleEffect(call.Handler(), EFFECT_LEAVE_FIELD_REDIRECT)
      .SetDescription(aux::SystemString(3300))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(LOCATION_REMOVED)
      .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD))
      .Register();
}

static void initial_effect(Card c) {
  battle_summons::SummonFromHand(c, id, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(aux::OpponentAttacksDirectly)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19665973
