// One duel. While it lives it is the running duel of its thread.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <typeindex>

#include "activities.h"
#include "adjust.h"
#include "battle.h"
#include "callbacks.h"
#include "chain.h"
#include "count_limits.h"
#include "effects.h"
#include "events.h"
#include "grants.h"
#include "moves.h"
#include "negation.h"
#include "observer.h"
#include "random.h"
#include "scopes.h"
#include "script_set.h"
#include "summons.h"
#include "turn.h"

namespace engine {

class CardDatabase;

struct Rules {
  DuelFlag flags = DUEL_MODE_MR5;
  int life_points = 8000;
  int opening_hand = 5;
  std::uint64_t seed = 1;
};

struct Result {
  Player winner;  // PLAYER_NONE for a draw
  enum class By { LifePoints, EmptyDeck, Card } by;
  WinReason reason = {};
};

// Unwinds a duel that has ended, up to Execute() or StartDuel().
struct DuelOver {};

// Thrown out of a duel in which effects answer one another without end.
struct EndlessLoop {
  const char* where;
};

class Game {
 public:
  Game(const Rules& rules, const CardDatabase& database, const ScriptSet& scripts, Chooser& chooser,
       Observer& observer);
  Game(const Game&) = delete;
  ~Game();

  // A new card, nowhere yet, with its initial effects. An unknown passcode is a ScriptError.
  Card NewCard(Player owner, Passcode code);
  Card NewCard(Player owner, const PrintedData& printed);  // one without a script
  // Lays a new card in its place as if it had been there since an earlier turn. Raises no event.
  void LayOut(Card card, Place place, Card host = {});
  // Adds a card to the player's Deck or, by its type, Extra Deck.
  Card AddToDeck(Player owner, Passcode code);

  // The passcode's module, loaded on first need; one with nothing set when it has no script.
  Module& ModuleOf(Passcode code);
  // Runs a module's initial_effect on a card.
  void RunInitialEffect(const Module& module, Card card);

  bool Has(DuelFlag flag) const { return (rules.flags & flag) != 0; }
  int NextFieldId() {
    ++changes_;
    return ++last_field_id_;
  }
  int LastFieldId() const { return last_field_id_; }
  // Counts what may change an answer without issuing a field id: an effect removed or altered
  // after its registration, a card's status, count, relation or record written. With the field
  // ids it issues, it stays the same only while nothing that a script can see has changed.
  void NoteChange() { ++changes_; }
  std::uint64_t Changes() const { return changes_; }

  const Rules rules;
  const CardDatabase& database;
  const ScriptSet scripts;
  Chooser& chooser;
  Observer& observer;
  const bool logging;
  Random random;
  std::deque<int> rigged_results;  // of the next coins and dice, in place of chance
  GlobalFlag global_flags = {};
  std::optional<Result> result;
  std::int64_t decisions = 0;     // questions with more than one answer
  int faults = 0;                 // ScriptErrors reported
  std::uint64_t invocations = 0;  // callbacks run

  std::deque<CardState> cards;
  std::deque<EffectState> effects;
  PerPlayer<PlayerState> players;
  EffectIndex index;
  std::map<std::type_index, std::any> script_state;

  // ---- The callbacks that are running
  Actor actor;
  struct Frame {
    Effect effect;
    SourceLine where;
  };
  std::vector<Frame> frames;
  int consulting = 0;
  std::vector<std::pair<Effect, Card>> running_tests;  // guards targets against their own recursion
  struct Assumption {
    Card card;
    Assume kind;
    Number value;
  };
  std::vector<Assumption> assumptions;
  // The card whose initial_effect is running, and for Card::CopyEffect how its effects end.
  struct Initialising {
    Card card;
    int copy_id = 0;
    ResetFlags reset = RESET_NONE;
    int reset_count = 1;
  } initialising;
  PerPlayer<StringId> selection_hint;

  // ---- Each rule's state
  CountLimits counts;
  NegationState negation;
  std::vector<Grant> grants;
  int last_copy_id = 0;
  MoveState moves;
  AdjustState adjust;
  Cards equip_steps;  // equipped, and waiting for Duel::EquipComplete()
  EventState events;
  ChainState chain;
  SummonState summons;
  ActivityState activities;
  BattleState battle;
  TurnState turn;

 private:
  Card NewCard(Player owner, const PrintedData& printed, Module& module);

  Game* outer_;
  int last_field_id_ = 0;
  std::uint64_t changes_ = 0;
  std::map<Passcode, Module> modules_;
  std::deque<Module> blank_modules_;
};

extern constinit thread_local Game* running_game;

inline Game& game() {
  if (!running_game) ThrowScriptError("no duel is running");
  return *running_game;
}

// An effect that is not registered yet changes nothing that a question can see.
inline void NoteChangeOf(Effect effect) {
  if (effect->id != 0) game().NoteChange();
}

}  // namespace engine
