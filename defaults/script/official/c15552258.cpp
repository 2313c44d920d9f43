// During your opponent's Battle Phase, they choose: halve the ATK of all face-up monsters they
// control until the end of the Battle Phase, or end the Battle Phase.
#include "card_script.h"

namespace c15552258 {

constexpr Passcode id = 15552258;

static bool condition(const Call& call) { return Duel::IsBattlePhase(call.Opponent()); }

static void activate(const Call& call) {
  Player opponent = call.Opponent();
  Group monsters = Duel::GetMatchingGroup(Own(opponent, LOCATION_MZONE).Where(&Card::IsFaceup));
  int choice = Duel::SelectEffect(
      opponent, {{!monsters.empty(), aux::Stringid(id, 0)}, {true, aux::Stringid(id, 1)}});
  if (choice == 2) return Duel::SkipPhase(opponent, PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE_STEP);
  for (Card monster : monsters) {
    step::Give(call.Handler(), monster, EFFECT_SET_ATTACK_FINAL, Half(monster.GetAttack()),
               RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15552258
