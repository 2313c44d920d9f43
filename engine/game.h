// One duel. While it lives it is the running duel of its thread.
#pragma once

#include <bitset>
#include <cstddef>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <vector>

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
#include "thread_end.h"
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

// Unwinds a duel that has ended, up to Execute() or StartDuel(), from a step that went on after
// its end without returning.
struct DuelOver {};

// Thrown out of a duel in which effects answer one another without end.
struct EndlessLoop {
  const char* where;
};

// Records that live as long as the duel, each at an address of its own. They are made in blocks
// of kBlock, so that making one seldom allocates, and a walk over them reads them in the order in
// which they were made. The blocks outlive their records: once these are destroyed, the blocks are
// kept for the next records of the same kind on the thread, so that each duel of a run takes the
// room of the one before it instead of allocating its own. The thread keeps one set of blocks, the
// larger where records of a kind that lived side by side end (a duel holds two of modules): kept
// together, every duel would add the blocks of the one that took none to what the next takes.
//
// A record that cannot be made (its constructor throws, memory having run out, say) is not
// counted, walked or destroyed.
template <class T, std::size_t kBlock>
class Records {
  struct Block {
    alignas(T) std::byte bytes[kBlock * sizeof(T)];
    // The places whose record could not be made once later records had been (make_back_from).
    std::bitset<kBlock> hollow;
    T* At(std::size_t index) { return std::launder(reinterpret_cast<T*>(bytes)) + index; }
  };
  using Blocks = std::vector<std::unique_ptr<Block>>;

  // The blocks that no records of this kind hold on this thread, freed as the thread ends; null
  // once they have been, for records destroyed after that.
  static constinit inline thread_local ThreadOwned<Blocks> spare_;

  template <class Item>
  class Iterator {
   public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    Iterator() = default;
    // At `item` of the block, or the first record after it, in records that end at `end` and
    // have hollow places if `skips`.
    Iterator(const std::unique_ptr<Block>* block, Item* item, Item* end, bool skips)
        : block_(block),
          item_(item),
          last_(block ? (*block)->At(kBlock) : nullptr),
          end_(end),
          skips_(skips) {
      SkipHollow();
    }
    Item& operator*() const { return *item_; }
    Item* operator->() const { return item_; }
    Iterator& operator++() {
      Step();
      SkipHollow();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return item_ == other.item_; }

   private:
    void Step() {
      if (++item_ == last_ && item_ != end_) {
        item_ = (*++block_)->At(0);
        last_ = item_ + kBlock;
      }
    }
    void SkipHollow() {
      while (skips_ && item_ != end_ && (*block_)->hollow[item_ - (*block_)->At(0)]) Step();
    }

    const std::unique_ptr<Block>* block_ = nullptr;
    Item* item_ = nullptr;
    Item* last_ = nullptr;  // the end of the block
    Item* end_ = nullptr;
    bool skips_ = false;
  };

 public:
  using iterator = Iterator<T>;
  using const_iterator = Iterator<const T>;

  // Takes the blocks that the thread keeps, if any.
  Records() {
    if (Blocks* spare = spare_.Get()) blocks_.swap(*spare);
  }
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;
  // Hands the blocks to the thread, for the next records of this kind. The records made in them
  // are gone: each block is made anew, as new room is, before it is used again.
  ~Records() {
    for (T& record : *this) record.~T();
    if (hollow_ > 0) {
      for (std::size_t block = 0; block * kBlock < used_; ++block) blocks_[block]->hollow.reset();
    }
    Blocks* spare = spare_.Made();
    if (spare && spare->size() < blocks_.size()) spare->swap(blocks_);
  }
  // How many blocks the thread keeps for the next records of this kind.
  static std::size_t KeptBlocks() {
    const Blocks* spare = spare_.Made();
    return spare ? spare->size() : 0;
  }

  template <class... Arguments>
  T& emplace_back(Arguments&&... arguments) {
    T* record = std::construct_at(Slot(), std::forward<Arguments>(arguments)...);
    ++used_;
    return *record;
  }
  // A new record made only as the initialisers of its members say, without being cleared first
  // as a value-initialised one is: for a T of which every member has an initialiser or a
  // constructor that sets it.
  T& make_back() {
    T* record = ::new (static_cast<void*>(Slot())) T;
    ++used_;
    return *record;
  }
  // A new record made where it lies from what `make(address)` returns, with no copy. `make` may
  // make further records of this kind, which go after it, and must not read the one it is handed,
  // which is made only once it returns. When `make` or the record's constructor throws, its place
  // is free again, or hollow if later records were made meanwhile.
  template <class Make>
  T& make_back_from(Make make) {
    T* record = Slot();
    const std::size_t place = used_++;
    try {
      return *::new (static_cast<void*>(record)) T(make(record));
    } catch (...) {
      if (used_ == place + 1) {
        used_ = place;
      } else {
        blocks_[place / kBlock]->hollow.set(place % kBlock);
        ++hollow_;
      }
      throw;
    }
  }

  std::size_t size() const { return used_ - hollow_; }
  bool empty() const { return size() == 0; }
  // By the order of making, for records of which none was left hollow.
  T& operator[](std::size_t index) { return *blocks_[index / kBlock]->At(index % kBlock); }
  const T& operator[](std::size_t index) const {
    return *blocks_[index / kBlock]->At(index % kBlock);
  }
  iterator begin() { return {First(), Start(), End(), hollow_ > 0}; }
  iterator end() { return {First(), End(), End(), false}; }
  const_iterator begin() const { return {First(), Start(), End(), hollow_ > 0}; }
  const_iterator end() const { return {First(), End(), End(), false}; }

 private:
  // Where the next record goes: the blocks beyond the last place used are free.
  T* Slot() {
    if (used_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<Block>());
    return blocks_[used_ / kBlock]->At(used_ % kBlock);
  }
  const std::unique_ptr<Block>* First() const { return empty() ? nullptr : blocks_.data(); }
  T* Start() const { return empty() ? nullptr : blocks_.front()->At(0); }
  // Just after the last place used, which is never hollow.
  T* End() const {
    return empty() ? nullptr : blocks_[(used_ - 1) / kBlock]->At((used_ - 1) % kBlock + 1);
  }

  Blocks blocks_;
  std::size_t used_ = 0;    // the places taken, from the first
  std::size_t hollow_ = 0;  // of them, those that hold no record
};

// Tells the duel's observer what happens in the duel, and unwinds the duel instead of telling it
// anything once the duel has ended.
class EndGuard final : public Observer {
 public:
  explicit EndGuard(Observer& watcher) : watcher_(watcher) {}
  bool WantsLog() const override { return watcher_.WantsLog(); }
  void Logged(const std::string& line) override;
  void Faulted(const Fault& fault) override;
  void Shown(Player viewer, const Group& cards) override;
  void Hinted(HintKind kind, Player player, Number value) override;
  void Messaged(const std::string& text) override;
  // A search is not a step of the duel: it may be made after the end, and is told.
  void Missed(const Query& query, int wanted) override { watcher_.Missed(query, wanted); }
  bool WantsMisses() const override { return watcher_.WantsMisses(); }
  void Activated(Effect effect) override;
  void Resolved(Effect effect) override;
  void ReadPast(Card card, Past what) override { watcher_.ReadPast(card, what); }
  void NamedByBattle(Card card) override { watcher_.NamedByBattle(card); }
  void ReadControler(Card card) override { watcher_.ReadControler(card); }

 private:
  Observer& watcher_;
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

 private:
  EndGuard guard_;

 public:
  Observer& observer;  // the one given, told nothing once the duel has ended
  const bool logging;
  Random random;
  std::deque<int> rigged_results;  // of the next coins and dice, in place of chance
  GlobalFlag global_flags = {};
  std::optional<Result> result;
  bool ended = false;             // CheckWinner() has seen the result: everything unwinds
  std::int64_t decisions = 0;     // questions with more than one answer
  int faults = 0;                 // ScriptErrors reported
  std::uint64_t invocations = 0;  // callbacks run
  bool past_watched = false;      // the observer hears of each read of a card's past

  Records<CardState, 32> cards;
  // How many of them name a place. Put is the one writer of a card's place as a whole, and no
  // code writes its location alone, so Put keeps the count.
  std::ptrdiff_t placed = 0;
  Records<EffectState, 32> effects;
  PerPlayer<PlayerState> players;
  EffectIndex index;
  // The states of the scripts (Duel::State), each made on first use at an address that it keeps
  // for the whole duel, and where each lies by the number of its type (Duel::StateNumber): null
  // for a type whose state is not made yet.
  std::deque<std::any> script_state;
  std::vector<std::any*> state_slots;

  // ---- The callbacks that are running
  Actor actor;
  struct Frame {
    Effect effect;
    SourceLine where;
  };
  std::vector<Frame> frames;
  int consulting = 0;
  // While payments run without being made: the Life Points that they would take from each player.
  PerPlayer<int>* rehearsed_payments = nullptr;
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
  Records<Module, 16> loaded_;  // each module, made once, at an address of its own
  struct Loaded {
    Passcode code;
    Module* module;
  };
  std::vector<Loaded> modules_;  // by passcode, in order
  Records<Module, 16> blank_modules_;
  // The card made last by its passcode: a deck's copies lie together, so it is looked at first.
  struct Made {
    Passcode code = 0;
    const PrintedData* printed = nullptr;
    Module* module = nullptr;
  } last_made_;
};

extern constinit thread_local Game* running_game;

inline Game& game() {
  if (!running_game) ThrowScriptError("no duel is running");
  return *running_game;
}

// A script reads that of the card's past, through the card's own calls.
inline void NotePastRead(Card card, Past what) {
  if (running_game && running_game->past_watched) running_game->observer.ReadPast(card, what);
}

// A script finds the card in the current battle's records.
inline Card NoteBattleRead(Card card) {
  if (card && running_game && running_game->past_watched)
    running_game->observer.NamedByBattle(card);
  return card;
}

// A script reads the card's controller.
inline void NoteControlerRead(Card card) {
  if (running_game && running_game->past_watched) running_game->observer.ReadControler(card);
}

// Whether CheckWinner() has ended the duel. From then on each step of the duel returns as soon as
// it sees this, without doing anything more.
inline bool HasEnded() { return game().ended; }
// For what must never happen once the duel has ended, such as a callback, a question, a line of
// the log, a move or what the observer is told: unwinds the rest of the duel with DuelOver
// instead, up to Execute() or StartDuel(). The steps that end a duel most often return first.
inline void UnwindIfEnded() {
  if (game().ended) throw DuelOver{};
}

// A card entered or left a Monster Zone, or a monster's rightful controller was written.
inline void NoteMonsterChange() { ++game().adjust.monster_changes; }
// A card entered or left a Spell & Trap Zone, or a card's bond with a monster was made or ended.
inline void NoteEquipChange() { ++game().adjust.equip_changes; }

// An effect that is not registered yet changes nothing that a question can see.
inline void NoteChangeOf(Effect effect) {
  NoteWriteOf(effect);
  if (effect->id != 0) game().NoteChange();
}

}  // namespace engine
