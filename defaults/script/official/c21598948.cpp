// Each time an opponent's monster declares an attack, call a coin toss: if you call it right, the
// attacker's ATK becomes 0 until the end of the Battle Phase. During each of your Standby Phases,
// pay 500 Life Points or destroy this card.
#include "card_script.h"

namespace c21598948 {

constexpr Passcode id = 21598948;

static bool atktg(const Call& call) {
  if (call.IsProbe()) return true;
  // The battle still names an attacker that an earlier link's cost took away; that one is not
  // targeted, and the link stops.
  Card attacker = Duel::GetAttacker();
  if (attacker && attacker.IsRelateToBattle()) Duel::SetTargetCard(attacker);
  Duel::SetOperationInfo(CATEGORY_COIN, {.count = 0, .player = call.tp, .param = 1});
  return true;
}

static void atkop(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (!attacker || !attacker.IsRelateToEffect(call.e)) return;
  // An attacker turned face-down meanwhile still makes the player call, but keeps its ATK.
  if (!Duel::CallCoin(call.tp) || !attacker.IsFaceup()) return;
  step::Give(call.Handler(), attacker, EFFECT_SET_ATTACK_FINAL, 0,
             RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE);
}

static bool upkeepcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static void upkeep(const Call& call) {
  if (Duel::CheckLPCost(call.tp, 500) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    Duel::PayLPCost(call.tp, 500);
  } else {
    Duel::Destroy(call.Handler(), REASON_COST);
  }
}

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMING_MAIN_END).Register();
  ForcedTrigger(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_COIN)
      .SetCondition(aux::OpponentAttacks)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCountLimit(1)
      .SetCondition(upkeepcon)
      .SetOperation(upkeep)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .toss_coin = true}; }

}  // namespace c21598948
