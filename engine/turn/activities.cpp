/*
 * Keeps two kinds of record of what each player does in a turn: plain counts by activity, and
 * counters that scripts register with a filter. A reported summon or attack raises the plain
 * count, and its cards are then shown to the counters for that activity, which note that a card
 * was refused by the filter. Activations go to script counters alone and are kept by chain id, so
 * that a negated one can be taken back. A new turn clears the records but keeps the counters
 * registered.
 */
#include "activities.h"

#include <algorithm>

#include "game.h"

namespace engine {
namespace {

// Guards the array index as well. ACTIVITY_CHAIN is refused because activations have no plain
// count.
int& CountOf(Player player, Activity activity) {
  if (activity < ACTIVITY_SUMMON || activity >= ACTIVITY_CHAIN) {
    ThrowScriptError("the engine keeps no count of this activity");
  }
  return game().activities.counts[player][activity];
}

// The pointer is good only until another counter is added, which may move the vector.
ActivityState::Counter* FindCounter(Passcode code, Activity activity) {
  for (auto& counter : game().activities.counters) {
    if (counter.code == code && counter.activity == activity) return &counter;
  }
  return nullptr;
}

// The filter is a copy, as it may start further counters while it runs.
template <class... Ts>
bool Allows(Callback filter, Player player, const Ts&... values) {
  const Argument arguments[] = {values...};
  return static_cast<bool>(Invoke(Purpose::Consult, {{}, player}, filter, arguments));
}

void ShowToCounters(Player player, Activity activity, const Cards& cards) {
  auto& counters = game().activities.counters;
  // Goes by index, since a filter that registers a counter may reallocate the vector and would
  // break an iterator or reference.
  for (std::size_t i = 0; i < counters.size(); ++i) {
    if (counters[i].activity != activity) continue;
    auto allowed = [&](Card card) { return Allows(counters[i].allowed, player, card); };
    // One refused card is enough, and the mark stays until the turn's renewal. An empty list
    // refuses nothing.
    if (!std::ranges::all_of(cards, allowed)) counters[i].happened[player] = true;
  }
}

}  // namespace

void CountActivity(Player player, Activity activity, Card card) {
  ++CountOf(player, activity);
  if (card) ShowToCounters(player, activity, {card});
}

void CountActivity(Player player, Activity activity, const Cards& cards) {
  // Three monsters summoned together raise the count by 1, not 3.
  ++CountOf(player, activity);
  ShowToCounters(player, activity, cards);
}

void CountActivation(Player player, Effect effect, int chain_id, bool negated) {
  auto& counters = game().activities.counters;
  for (std::size_t i = 0; i < counters.size(); ++i) {
    if (counters[i].activity != ACTIVITY_CHAIN) continue;
    if (negated) {
      // The filter is not asked again; if it allowed the activation, its id was never stored and
      // nothing is erased.
      std::erase(counters[i].chain_ids[player], chain_id);
    } else if (!Allows(counters[i].allowed, player, effect, player, chain_id)) {
      counters[i].chain_ids[player].push_back(chain_id);
    }
  }
}

void RenewActivitiesForTurn() {
  game().activities.counts = {};
  for (auto& counter : game().activities.counters) {
    counter.happened = {};
    counter.chain_ids = {};
  }
}

}  // namespace engine

using namespace engine;

int Duel::GetActivityCount(Player player, Activity activity) {
  int count = CountOf(player, activity);
  // Three attacks are reported as 1, while three summons are reported as 3.
  bool only_whether = activity == ACTIVITY_ATTACK || activity == ACTIVITY_BATTLE_PHASE;
  return only_whether ? count > 0 : count;
}

void Duel::AddCustomActivityCounter(Passcode code, Activity activity, Callback allowed) {
  game().NoteChange();
  if (activity == ACTIVITY_BATTLE_PHASE) ThrowScriptError("Battle Phases have no custom counter");
  // The letters match what the filter is called with: effect, player and chain id for an
  // activation, a single card otherwise.
  if (!allowed.Accepts(activity == ACTIVITY_CHAIN ? "EPN" : "C")) {
    throw ScriptError("an activity counter's filter has the wrong parameters", allowed.where());
  }
  // A repeated registration changes nothing: the first filter and its record stay.
  if (FindCounter(code, activity)) return;
  game().activities.counters.push_back({code, activity, std::move(allowed)});
}

int Duel::GetCustomActivityCount(Passcode code, Player player, Activity activity) {
  const ActivityState::Counter* counter = FindCounter(code, activity);
  if (!counter) return 0;
  // Chains give a number of activations, other activities only 0 or 1.
  if (activity == ACTIVITY_CHAIN) return static_cast<int>(counter->chain_ids[player].size());
  return counter->happened[player];
}
