/*
 * Searches a pool of cards for sets that an offering accepts, and lets a player pick one.
 * PickOneByOne asks CanComplete before each step which cards still lead to an accepted set, while
 * PickAny is the short way for callers that know any set of the right size will do.
 */
#include "tribute_search.h"

#include "game.h"
#include "zones.h"

namespace engine {
namespace {

Group Continuations(const Offering& offering, const Group& chosen) {
  if (chosen.size() >= offering.most) return {};
  return Group(offering.pool).Filter([&](Card card) {
    return !chosen.IsContains(card) && CanComplete(offering, chosen + card);
  });
}

}  // namespace

bool Destination::IsFree() const {
  // Counts only zones that are free now, with no card leaving.
  return !monster || FreeZones(field, LOCATION_MZONE, monster, options) != 0;
}

bool Destination::IsFreeWithout(const Group& leaving) const {
  return !monster || FreeZones(field, LOCATION_MZONE, monster, options, leaving) != 0;
}

bool CanComplete(const Offering& offering, const Group& chosen, std::size_t next) {
  Verdict verdict = offering.accepts(chosen);
  if (verdict.ok) return true;
  if (verdict.hopeless || chosen.size() >= offering.most) return false;
  for (std::size_t i = next; i < offering.pool.size(); ++i) {
    Card card = offering.pool[i];
    // Cards chosen out of pool order can lie ahead of `next`, so they are skipped here.
    if (chosen.IsContains(card)) continue;
    bool possible = CanComplete(offering, chosen.AddCard(card), i + 1);
    // Undoes the addition before returning, since the caller's group itself was changed.
    chosen.RemoveCard(card);
    if (possible) return true;
  }
  return false;
}

Group PickOneByOne(Player player, const Offering& offering, bool cancelable) {
  constexpr int kMostSteps = 10'000;
  Group chosen;
  for (int step = 0; step < kMostSteps; ++step) {
    Group open = Continuations(offering, chosen);
    if (open.empty()) return chosen;
    // An empty choice may end early only if it is accepted or may be cancelled.
    bool may_stop = offering.accepts(chosen).ok || (cancelable && chosen.empty());
    Duel::Hint(HINT_SELECTMSG, player, HINTMSG_RELEASE);
    Card card = open.SelectUnselect(chosen, player, may_stop);
    if (!card) return chosen;
    chosen.IsContains(card) ? chosen.RemoveCard(card) : chosen.AddCard(card);
  }
  throw EndlessLoop{"a choice of Tributes"};
}

Group PickAny(Player player, const Cards& pool, int min, int max) {
  Duel::Hint(HINT_SELECTMSG, player, HINTMSG_RELEASE);
  return Group(pool).Select(player, min, max);
}

}  // namespace engine
