// The course of a turn, from phase to phase.
#include <algorithm>

#include "log.h"
#include "piles.h"
#include "resets.h"

namespace engine {
namespace {

constexpr int kHandLimit = 6;
constexpr int kMostSkippedTurns = 1000;

TurnState& turn() { return game().turn; }

// Most of the turn's events have no listener, and then cost neither an event nor a window of
// their own: the turn moves on.
void Announce(EventCode code) {
  if (!game().index[code].empty()) {
    Raise({.code = code, .ep = turn().player, .rp = turn().player});
    FlushEvents();
    Adjust();
    if (HasEnded()) return;
    const auto is_activated = [](Effect effect) { return effect.IsActivated(); };
    if (std::ranges::any_of(game().index[code], is_activated)) {
      OpenWindow();
      return;
    }
  }
  MoveOn();
}

void SetPhase(Phase phase) {
  turn().phase = phase;
  turn().acted = false;
  turn().entered = false;
}

void StartPhase(Phase phase) {
  SetPhase(phase);
  turn().entered = true;
  turn().played |= phase;
  Log(phase);
  Adjust();
  if (!HasEnded()) Announce(EVENT_PHASE_START + phase);
}

// A skipped phase ends too: what lasts until then, the skip itself above all, is over. One that
// was not entered has no moment of its own: what its end brings is answered as the next phase that
// is entered begins, and the window reads as that phase, not as the one before, which has ended.
void EndPhase(Phase phase) {
  const bool entered = turn().phase == phase && turn().entered;
  ResetAtPhase(phase);
  Adjust();
  if (entered) MoveOn();
}

// ---- The phases in which the turn player gives no commands

void PlayDrawPhase() {
  if (!IsSkipped(PHASE_DRAW)) {
    StartPhase(PHASE_DRAW);
    if (HasEnded()) return;
    Announce(EVENT_PREDRAW);
    if (HasEnded()) return;
  }
  if (IsSkipped(PHASE_DRAW)) {
    turn().played &= ~PHASE_DRAW;  // skipped once it had begun, before its effects had their turn
  } else {
    if (const int count = Duel::GetDrawCount(turn().player); count > 0) {
      Duel::Draw(turn().player, count, REASON_RULE);
      Adjust();
      if (HasEnded()) return;
    }
    OpenPhaseWindow(PHASE_DRAW);
    if (HasEnded()) return;
  }
  EndPhase(PHASE_DRAW);
}

void PlayStandbyPhase() {
  if (!IsSkipped(PHASE_STANDBY)) {
    StartPhase(PHASE_STANDBY);
    if (HasEnded()) return;
    OpenPhaseWindow(PHASE_STANDBY);
    if (HasEnded()) return;
  }
  EndPhase(PHASE_STANDBY);
}

void DiscardToHandLimit() {
  if (game().Has(DUEL_NO_HAND_LIMIT)) return;
  const Player player = turn().player;
  const Effects limits = EffectsOn(player, EFFECT_HAND_LIMIT);
  const int limit = limits.empty() ? kHandLimit : std::max(0, ValueOf(limits.back()).Int());
  const int excess = static_cast<int>(Pile(player, LOCATION_HAND).size()) - limit;
  if (excess <= 0) return;
  Duel::Hint(HINT_SELECTMSG, player, HINTMSG_DISCARD);
  const Group discarded = Group(Pile(player, LOCATION_HAND)).Select(player, excess);
  Duel::SendtoGrave(discarded, REASON_RULE | REASON_ADJUST | REASON_DISCARD, player);
  Adjust();
  if (!HasEnded()) OpenWindow();
}

void PlayEndPhase() {
  StartPhase(PHASE_END);
  if (HasEnded()) return;
  OpenPhaseWindow(PHASE_END);
  if (HasEnded()) return;
  DiscardToHandLimit();
}

// ---- The open phases

void EnterMainPhase(Phase phase) {
  if (IsSkipped(phase)) return SetPhase(phase);
  StartPhase(phase);
  if (HasEnded()) return;
  if (!game().index[EVENT_PHASE + phase].empty()) OpenPhaseWindow(phase);
}

void EnterBattlePhase() {
  ++turn().battle_phases;
  CountActivity(turn().player, ACTIVITY_BATTLE_PHASE);
  RenewAttacksForBattlePhase();
  StartPhase(PHASE_BATTLE_START);
  if (HasEnded()) return;
  OpenPhaseWindow(PHASE_BATTLE_START);
  if (HasEnded()) return;
  EndPhase(PHASE_BATTLE_START);
  if (HasEnded()) return;
  turn().phase = PHASE_BATTLE_STEP;
  turn().played |= PHASE_BATTLE_STEP;
  Announce(EVENT_PHASE_START + PHASE_BATTLE_STEP);
  if (HasEnded()) return;
  if (!game().index[EVENT_PHASE + PHASE_BATTLE_STEP].empty()) OpenPhaseWindow(PHASE_BATTLE_STEP);
}

bool IsEndStepSkipped() {
  return std::ranges::any_of(EffectsOn(turn().player, EFFECT_SKIP_BP),
                             [](Effect skip) { return ValueOf(skip).Int() != 0; });
}

// True when a second Battle Phase follows.
bool CloseBattlePhase() {
  turn().phase = PHASE_BATTLE;
  turn().played |= PHASE_BATTLE;  // a Battle Phase that was entered was played, even cut short
  if (!IsEndStepSkipped()) {
    Announce(EVENT_PHASE_START + PHASE_BATTLE);
    if (HasEnded()) return false;
    OpenPhaseWindow(PHASE_BATTLE);
    if (HasEnded()) return false;
  }
  const bool twice = turn().battle_phases == 1 && FirstEffectOn(turn().player, EFFECT_BP_TWICE);
  ResetAtPhase(PHASE_BATTLE_STEP);
  EndPhase(PHASE_BATTLE);
  if (HasEnded()) return false;
  return twice && !IsSkipped(PHASE_BATTLE) && !FirstEffectOn(turn().player, EFFECT_CANNOT_BP);
}

// ---- Turns

void SetTurn(Player player, int count) {
  turn().player = player;
  turn().count = count;
  ++turn().turns_of[player];
  turn().battle_phases = 0;
  turn().played = PHASE_NONE;
  SetPhase(PHASE_DRAW);
  for (Card card : FieldCards()) {
    NoteWriteTo(card);
    card->status &= ~kArrivalStatus;
  }
  RenewCountsForTurn();
  RenewSummonsForTurn();
  RenewBattlesForTurn();
}

// A turn skipped whole ends as an End Phase.
void CloseTurn() {
  SetPhase(PHASE_END);
  turn().entered = true;
  Announce(EVENT_TURN_END);
  if (!HasEnded()) EndPhase(PHASE_END);
}

// Plays to Main Phase 1 of the next turn that is not skipped.
void StartTurn(Player player) {
  for (int skipped = 0; skipped < kMostSkippedTurns; ++skipped, player = player.Opponent()) {
    SetTurn(player, turn().count + 1);
    const Acting rule({}, player);
    Log("turn ", turn().count, ": ", player);
    if (!FirstEffectOn(player, EFFECT_SKIP_TURN)) {
      PlayDrawPhase();
      if (HasEnded()) return;
      PlayStandbyPhase();
      if (HasEnded()) return;
      return EnterMainPhase(PHASE_MAIN1);
    }
    Log(player, " skips the turn");
    CloseTurn();
    if (HasEnded()) return;
  }
  throw EndlessLoop{"skipped turns"};
}

void FinishTurn() {
  PlayEndPhase();
  if (HasEnded()) return;
  CloseTurn();
  if (HasEnded()) return;
  StartTurn(turn().player.Opponent());
}

void LeaveMainPhase1(Command command) {
  EndPhase(PHASE_MAIN1);
  if (HasEnded()) return;
  if (command == Command::ToBattlePhase) return EnterBattlePhase();
  if (IsSkipped(PHASE_BATTLE)) {
    for (Phase step : {PHASE_BATTLE_START, PHASE_BATTLE_STEP, PHASE_BATTLE}) {
      EndPhase(step);
      if (HasEnded()) return;
    }
  }
  FinishTurn();
}

void LeaveMainPhase2() {
  EndPhase(PHASE_MAIN2);
  if (!HasEnded()) FinishTurn();
}

void LeaveBattleStep(Command command) {
  const bool again = CloseBattlePhase();
  if (HasEnded()) return;
  if (again) return EnterBattlePhase();
  if (command == Command::ToMainPhase2) return EnterMainPhase(PHASE_MAIN2);
  LeaveMainPhase2();
}

void LeavePhase(Command command) {
  switch (turn().phase) {
    case PHASE_MAIN1:
      return LeaveMainPhase1(command);
    case PHASE_MAIN2:
      return LeaveMainPhase2();
    default:
      return LeaveBattleStep(command);
  }
}

// Nothing answers these draws.
void DealOpeningHand(Player player) {
  Duel::ShuffleDeck(player);
  const Cards& deck = Pile(player, LOCATION_DECK);
  for (int i = 0; i < game().rules.opening_hand && !deck.empty(); ++i) {
    Put(deck.back(), {player, LOCATION_HAND, kOnTop, POS_FACEDOWN});
  }
  Log(player, " starts with ", Group(Pile(player, LOCATION_HAND)));
}

}  // namespace

void StartDuel() {
  try {
    for (Player player : BOTH_PLAYERS) DealOpeningHand(player);
    StartTurn(PLAYER_0);
    PassSkippedPhases();
  } catch (const DuelOver&) {
  }
}

void StartInMainPhase(Player player, int count) {
  turn() = {};
  turn().player = player;
  turn().count = count;
  turn().phase = PHASE_MAIN1;
  turn().entered = true;
  turn().played = PHASE_DRAW | PHASE_STANDBY | PHASE_MAIN1;
  turn().turns_of[player] = (count + 1) / 2;
  turn().turns_of[player.Opponent()] = count / 2;
}

void ChangePhase(Command command) {
  if (IsSkipped(turn().phase) || !OfferPriority()) LeavePhase(command);
}

void PassSkippedPhases() {
  for (int skipped = 0; skipped < kMostSkippedTurns; ++skipped) {
    if (HasEnded() || !IsSkipped(turn().phase)) return;
    // Even without Main Phase 1 the player decides whether to battle.
    if (turn().phase == PHASE_MAIN1 && Duel::IsAbleToEnterBP()) return;
    LeavePhase(turn().phase == PHASE_BATTLE_STEP ? Command::ToMainPhase2 : Command::EndTurn);
  }
  throw EndlessLoop{"skipped phases"};
}

}  // namespace engine
