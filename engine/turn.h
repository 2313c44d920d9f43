// Turns and phases. The duel rests in an open state, a Main Phase or the Battle Step with nothing
// going on; a command takes it to the next one.
#pragma once

#include "chooser.h"

namespace engine {

struct TurnState {
  int count = 0;
  Player player = PLAYER_0;
  Phase phase = PHASE_NONE;
  PerPlayer<int> turns_of;
};

// Shuffles, draws the opening hands and plays to the first open state.
void StartDuel();
// Takes a board that was laid out by hand as Main Phase 1 of that turn, with nothing having
// happened in it yet.
void StartInMainPhase(Player player, int turn);
// What the turn player can do now. Never empty while the duel goes on.
std::vector<Option> LegalCommands();
// Carries out one of them and plays on to the next open state, or to the end of the duel.
void Execute(const Option& command);
// Asks the turn player for a command and executes it.
void PlayOneCommand();

}  // namespace engine
