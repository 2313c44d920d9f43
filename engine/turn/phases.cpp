// What is known of the turn and its phase, and which phases are skipped.
#include <algorithm>

#include "game.h"

namespace engine {
namespace {

constexpr Phase kBattleSteps =
    PHASE_BATTLE_START | PHASE_BATTLE_STEP | PHASE_DAMAGE | PHASE_DAMAGE_CAL | PHASE_BATTLE;
constexpr int kRefilledHand = 5;

// PLAYER_NONE stands for either player's turn.
bool IsPhaseOf(Phase phases, Player turn_player) {
  return Duel::IsPhase(phases) && (turn_player == PLAYER_NONE || Duel::IsTurnPlayer(turn_player));
}

}  // namespace

// Every step of the Battle Phase maps to the one skip effect, so PHASE_DAMAGE gives
// EFFECT_SKIP_BP. The End Phase gives EFFECT_NONE, which IsSkipped takes as never skipped and
// SkipPhase refuses.
EffectCode SkipCodeOf(Phase phase) {
  if (phase == PHASE_DRAW) return EFFECT_SKIP_DP;
  if (phase == PHASE_STANDBY) return EFFECT_SKIP_SP;
  if (phase == PHASE_MAIN1) return EFFECT_SKIP_M1;
  if (phase == PHASE_MAIN2) return EFFECT_SKIP_M2;
  return phase & kBattleSteps ? EFFECT_SKIP_BP : EFFECT_NONE;
}

bool IsSkipped(Phase phase) {
  if (phase == PHASE_STANDBY && game().Has(DUEL_NO_STANDBY_PHASE)) return true;
  if (phase == PHASE_MAIN2 && game().Has(DUEL_NO_MAIN_PHASE_2)) return true;
  const EffectCode code = SkipCodeOf(phase);
  return code != EFFECT_NONE && FirstEffectOn(game().turn.player, code);
}

}  // namespace engine

using namespace engine;

Player Duel::GetTurnPlayer() { return game().turn.player; }
bool Duel::IsTurnPlayer(Player player) { return game().turn.player == player; }
int Duel::GetTurnCount() { return game().turn.count; }
int Duel::GetTurnCount(Player player) { return game().turn.turns_of[player]; }
Phase Duel::GetCurrentPhase() { return game().turn.phase; }
// Tests for a shared bit, so several phases may be joined in one mask.
bool Duel::IsPhase(Phase phases) { return game().turn.phase & phases; }
bool Duel::IsStandbyPhase(Player turn_player) { return IsPhaseOf(PHASE_STANDBY, turn_player); }
bool Duel::IsMainPhase2(Player turn_player) { return IsPhaseOf(PHASE_MAIN2, turn_player); }
bool Duel::IsBattlePhase(Player turn_player) { return IsPhaseOf(kBattleSteps, turn_player); }
bool Duel::IsDamageStep() { return IsPhase(PHASE_DAMAGE | PHASE_DAMAGE_CAL); }
bool Duel::CheckPhaseActivity() { return game().turn.acted; }

bool Duel::IsMainPhase(Player turn_player) {
  return IsPhaseOf(PHASE_MAIN1 | PHASE_MAIN2, turn_player);
}

bool Duel::IsAbleToEnterBP() {
  const TurnState& turn = game().turn;
  // The first turn of the duel has no Battle Phase. The comparison relies on phase values rising
  // in the order of play, so the Draw and Standby Phases pass it too.
  return turn.count > 1 && turn.phase <= PHASE_MAIN1 && !IsSkipped(PHASE_BATTLE) &&
         !FirstEffectOn(turn.player, EFFECT_CANNOT_BP);
}

int Duel::GetDrawCount(Player player) {
  if (GetTurnCount() == 1 && IsTurnPlayer(player) && !game().Has(DUEL_1ST_TURN_DRAW)) return 0;
  int count = 1;
  for (Effect effect : EffectsOn(player, EFFECT_DRAW_COUNT)) {
    const int value = ValueOf(effect).Int();
    if (value <= 0) return 0;  // the draw was given up for something else
    // The largest value wins and they are not added up: effects of 2 and 3 give 3 draws.
    count = std::max(count, value);
  }
  if (!game().Has(DUEL_DRAW_UNTIL_5)) return count;
  // A hand of 2 draws 3, while a hand of 5 or more still draws the usual count. The size is made
  // signed first, as 5 minus a larger unsigned size would wrap to a huge number.
  return std::max(count, kRefilledHand - static_cast<int>(game().players[player].hand.size()));
}

void Duel::SkipPhase(Player player, Phase phase, ResetFlags reset) {
  SkipPhase(player, phase, reset, {});
}

void Duel::SkipPhase(Player player, Phase phase, ResetFlags reset, const SkipOptions& options) {
  const EffectCode code = SkipCodeOf(phase);
  if (code == EFFECT_NONE) ThrowScriptError("that phase cannot be skipped");
  // Checked before anything is attached, since the effect has to belong to one player.
  if (!player.IsReal()) ThrowScriptError("one of the two players was expected");
  // The skip is a lasting effect on the player, which IsSkipped finds by its code. Its value
  // matters only for the Battle Phase: nonzero makes CloseBattlePhase leave out the end step as
  // well.
  Attach(Effect::GlobalEffect()
             .SetType(EFFECT_TYPE_FIELD)
             .SetCode(code)
             .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
             .SetTargetRange(Side::You)
             .SetValue(options.end_step_too)
             .SetReset(reset | RESET_SELF_TURN, options.reset_count),
         player);
}
