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
  int battle_phases = 0;      // entered this turn
  Phase played = PHASE_NONE;  // the phases of this turn that were played, not skipped
  bool acted = false;         // something has been done in this phase
  bool entered = false;       // the phase has begun, and was not passed over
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

// The EFFECT_SKIP_* code of a phase or of a step of the Battle Phase; none for the End Phase.
EffectCode SkipCodeOf(Phase phase);
// The turn player is to skip that phase, or what is left of it.
bool IsSkipped(Phase phase);
// Leaves the open state by ToBattlePhase, ToMainPhase2 or EndTurn, unless the opponent steps in.
void ChangePhase(Command command);
// Plays on for as long as the turn player has nothing to decide in the current phase.
void PassSkippedPhases();

}  // namespace engine
