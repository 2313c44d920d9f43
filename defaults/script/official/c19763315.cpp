// Your opponent conducts their next Battle Phase twice.
#include "card_script.h"

namespace c19763315 {

// Resolving the card registers an effect on the opponent that doubles their Battle Phase, with a
// reset tied to that phase on their turn.
constexpr Passcode id = 19763315;

static void activate(const Call& call) {
  Effect twice = PlayerEffect(call.Handler(), EFFECT_BP_TWICE, Side::Opponent);
  // Passes whether the opponent's Battle Phase is already running, which decides what "next"
  // means.
  step::ForNextPhase(twice, RESET_PHASE | PHASE_BATTLE | RESET_OPPO_TURN,
                     Duel::IsBattlePhase(call.Opponent()))
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetDescription(aux::Stringid(id, 0)).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19763315
