/*
 * Sets up a duel, makes its cards and loads the script modules that they share. Building a Game
 * makes it the thread's running duel, which the Duel functions at the end reach through game(). A
 * card made by passcode takes its printed data from the database and its module from ModuleOf, and
 * then runs the module's initial_effect. Modules and script states keep their addresses for the
 * whole duel, so cards and callers may hold on to them.
 */
#include "game.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>

#include "card_database.h"
#include "piles.h"
#include "sending.h"

namespace engine {

// Null while no duel runs on the thread, which game() turns into a script error.
constinit thread_local Game* running_game = nullptr;

namespace {

// A binary search, so the set's cards must be in ascending order of code. Null when the code has
// no script.
const ScriptEntry* FindScript(const ScriptSet& scripts, Passcode code) {
  auto entry = std::ranges::lower_bound(scripts.cards, code, {}, &ScriptEntry::code);
  return entry != scripts.cards.end() && entry->code == code ? &*entry : nullptr;
}

}  // namespace

Game::Game(const Rules& rules, const CardDatabase& database, const ScriptSet& scripts,
           Chooser& chooser, Observer& observer)
    : rules(rules),
      database(database),
      scripts(scripts),
      chooser(chooser),
      guard_(observer),
      observer(guard_),
      logging(observer.WantsLog()),
      random(rules.seed),
      outer_(running_game) {
  // Set before on_field_load, whose script calls need game() to find this duel.
  running_game = this;
  for (Player player : BOTH_PLAYERS) players[player].life_points = rules.life_points;
  if (scripts.on_field_load) scripts.on_field_load();
}

// Gives the thread back to the duel that was running before, so nested duels must end in the
// reverse order of their making.
Game::~Game() { running_game = outer_; }

// The check looks at the thread's running duel, and comes before the watcher hears anything.
void EndGuard::Logged(const std::string& line) {
  UnwindIfEnded();
  watcher_.Logged(line);
}

void EndGuard::Faulted(const Fault& fault) {
  UnwindIfEnded();
  watcher_.Faulted(fault);
}

void EndGuard::Shown(Player viewer, const Group& cards) {
  UnwindIfEnded();
  watcher_.Shown(viewer, cards);
}

void EndGuard::Hinted(HintKind kind, Player player, Number value) {
  UnwindIfEnded();
  watcher_.Hinted(kind, player, value);
}

void EndGuard::Messaged(const std::string& text) {
  UnwindIfEnded();
  watcher_.Messaged(text);
}

void EndGuard::Activated(Effect effect) {
  UnwindIfEnded();
  watcher_.Activated(effect);
}

void EndGuard::Resolved(Effect effect) {
  UnwindIfEnded();
  watcher_.Resolved(effect);
}

Card Game::NewCard(Player owner, Passcode code) {
  // A null `printed` means that no card was made yet, so the initial code 0 never passes for a
  // match.
  if (!last_made_.printed || last_made_.code != code) {
    const PrintedData* printed = database.Find(code);
    if (!printed) throw ScriptError("no card has the passcode " + std::to_string(code));
    last_made_ = {code, printed, &ModuleOf(code)};
  }
  return NewCard(owner, *last_made_.printed, *last_made_.module);
}

Card Game::NewCard(Player owner, const PrintedData& printed) {
  // Each such card gets a blank module of its own, even when two share a code.
  return NewCard(owner, printed, blank_modules_.emplace_back(Module{.id = printed.code}));
}

Card Game::NewCard(Player owner, const PrintedData& printed, Module& module) {
  CardState& state = cards.make_back();
  // The size already counts this card, so serials start at 1.
  state.serial = static_cast<int>(cards.size());
  state.printed = printed;
  state.module = &module;
  state.owner = state.place.controler = state.previous.controler = owner;
  state.field_id = state.real_field_id = NextFieldId();
  Card card(&state);
  // Last, as the script may read the owner, printed data and ids set above.
  RunInitialEffect(module, card);
  return card;
}

void Game::LayOut(Card card, Place place, Card host) {
  Put(card, place, host);
  // Only a face-down card on the field is left without the status: a Set card lacks it, while one
  // in the hand or Deck has it.
  bool in_play = !(place.location & LOCATION_ONFIELD) || (place.position & POS_FACEUP);
  NoteWriteTo(card);
  if (in_play) card->status |= STATUS_EFFECT_ENABLED;
  NoteChange();
}

Card Game::AddToDeck(Player owner, Passcode code) {
  Card card = NewCard(owner, code);
  Location pile = BelongsInExtraDeck(card) ? LOCATION_EXTRA : LOCATION_DECK;
  LayOut(card, {owner, pile, kOnTop, POS_FACEDOWN_DEFENSE});
  return card;
}

Module& Game::ModuleOf(Passcode code) {
  auto entry = std::ranges::lower_bound(modules_, code, {}, &Loaded::code);
  if (entry != modules_.end() && entry->code == code) return *entry->module;
  const ScriptEntry* script = FindScript(scripts, code);
  // Made where it lies from what the script returns. Listed before it loads, as loading it may
  // load others, which may name it in turn: they get its address, and read it once it is loaded.
  // A module that fails to load is listed no longer, so that the next need loads it anew.
  const Module* listed = nullptr;
  // `entry` is used before the script loads, because nested loads insert into modules_ and would
  // invalidate it.
  const auto load = [&](Module* at) -> Module {
    modules_.insert(entry, {code, at});
    listed = at;
    if (script) return script->load();
    return {.id = code};
  };
  Module* made = nullptr;
  try {
    made = &loaded_.make_back_from(load);
  } catch (...) {
    // Found by address, as nested loads may have shifted the list. If the insertion itself threw,
    // `listed` is null and nothing matches.
    std::erase_if(modules_, [&](const Loaded& loaded) { return loaded.module == listed; });
    throw;
  }
  Module& module = *made;
  // An alias becomes a copy of the other module under its own code: if 12 names 10, it gets 10's
  // contents, id 12 and alias_of 10. ModuleOf has already resolved an alias of 10 itself.
  if (Passcode other = module.alias_of) {
    module = ModuleOf(other);
    module.id = code;
    module.alias_of = other;
  }
  return module;
}

void Game::RunInitialEffect(const Module& module, Card card) {
  // A run nested for the same card keeps the copy id and reset in force; another card starts with
  // the defaults.
  if (!module.initial_effect) return;
  // A token may be made while another card is being initialised or copied.
  const ScopedValue scope(initialising,
                          initialising.card == card ? initialising : Initialising{card});
  Acting nobody({}, PLAYER_NONE);
  try {
    module.initial_effect(card);
  } catch (const ScriptError& error) {
    // Only a ScriptError stops here; DuelOver goes on unwinding.
    ReportFault({}, error);
  }
}

}  // namespace engine

using engine::game;

// Null without a script, where ModuleOf would list an empty module.
Module* Duel::GetMetatable(Passcode code) {
  return engine::FindScript(game().scripts, code) ? &game().ModuleOf(code) : nullptr;
}

void Duel::LoadCardScript(Passcode code) { game().ModuleOf(code); }

std::size_t Duel::StateNumber(const std::type_info& type) {
  static std::mutex guard;  // duels on several threads may number their first types at once
  static std::map<std::type_index, std::size_t> numbers;
  std::lock_guard lock(guard);
  // The first type gets 0, the next 1; a known type keeps its number. Duels share the numbering.
  return numbers.try_emplace(type, numbers.size()).first->second;
}

namespace {

// A deque keeps each state in place as others are added, so a state already handed out stays valid.
[[gnu::noinline]] std::any& NewStateSlot(engine::Game& duel, std::size_t number) {
  // With 2 slots, number 5 makes 6, and 2 to 4 stay null until their types are used.
  if (number >= duel.state_slots.size()) duel.state_slots.resize(number + 1);
  return *(duel.state_slots[number] = &duel.script_state.emplace_back());
}

}  // namespace

std::any& Duel::StateSlot(std::size_t number) {
  engine::Game& duel = game();
  if (number < duel.state_slots.size()) {
    if (std::any* slot = duel.state_slots[number]) return *slot;
  }
  return NewStateSlot(duel, number);
}

// Needs every flag given, whereas Game::Has and IsGlobalFlagEnabled are content with one of them.
bool Duel::IsDuelType(DuelFlag flags) { return (game().rules.flags & flags) == flags; }

void Duel::EnableGlobalFlag(GlobalFlag flag) { game().global_flags |= flag; }
bool Duel::IsGlobalFlagEnabled(GlobalFlag flag) { return (game().global_flags & flag) != 0; }
