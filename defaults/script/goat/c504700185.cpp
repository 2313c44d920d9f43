// During the Battle Phase, while this card battles, as the first link of a chain only: you can
// discard 1 Dragon monster; this card gains 1000 ATK and DEF until the end of the Battle Phase.
#include "card_script.h"

namespace c504700185 {

constexpr Passcode id = 504700185;

static bool condition(const Call& call) {
  Card c = call.Handler();
  Phase phase = Duel::GetCurrentPhase();
  return Duel::IsTurnPlayer(call.tp) && phase >= PHASE_BATTLE_START && phase <= PHASE_BATTLE &&
         Duel::GetCurrentChain() == 0 && (c == Duel::GetAttacker() || c == Duel::GetAttackTarget());
}

static bool dragon(Card c) { return c.IsRace(RACE_DRAGON); }

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  constexpr ResetFlags kReset = RESET_EVENT | RESETS_STANDARD_DISABLE | RESET_PHASE | PHASE_BATTLE;
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(1000)
      .SetReset(kReset)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetHintTiming(TIMING_BATTLE_PHASE | TIMING_CHAIN_END)
      .SetCondition(condition)
      .SetCost(Cost::DiscardToGrave(dragon))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700185
