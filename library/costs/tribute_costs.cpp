/*
 * Finds, selects and releases the monsters that pay a Tribute cost. The check and the selection
 * build the same pool and the same Pick, so what the probe promises is what the player is then
 * offered. Selecting also spends the count of the effect that lends an opposing monster, but
 * releases nothing: the caller does that afterwards.
 */
#include "tribute_costs.h"

#include "subsets.h"

namespace {

Effect LeaveToTribute(Player player, Card monster) {
  return monster.IsHasEffect(EFFECT_EXTRA_RELEASE_NONSUM, player);
}

Group Tributes(Player player, const TributeOptions& options) {
  return Duel::GetReleaseGroup(player, options.from_hand).Match([&](Card c) {
    return !options.except.IsContains(c) && (c.IsControler(player) || LeaveToTribute(player, c)) &&
           options.filter(c);
  });
}

Pick PickOf(Player player, const Group& pool, const TributeOptions& options) {
  Pick pick = {.min = options.min, .max = options.max, .check = options.check};
  pick.hint = options.prompt != STRING_NONE ? options.prompt : HINTMSG_RELEASE;
  Group borrowed = pool.Split(aux::ReleaseCostFilter(player)).second;
  // With at most one borrowed monster in the pool the limit cannot be broken, so the test is set
  // only from two upward. With X and Y borrowed, a choice of X and one of your own passes, while X
  // with Y fails.
  if (borrowed.size() > 1) {
    pick.viable = [borrowed](const Group& chosen) { return (chosen & borrowed).size() <= 1; };
  }
  return pick;
}

}  // namespace

bool Duel::CheckReleaseGroupCost(Player player, const TributeOptions& options) {
  Group pool = Tributes(player, options);
  // Fewer than the least that may be chosen: the selection would ask nothing before it refused.
  if (pool.size() < options.min) return false;
  return aux::CanSelectGroup(pool, PickOf(player, pool, options));
}

Group Duel::SelectReleaseGroupCost(Player player, const TributeOptions& options) {
  Group pool = Tributes(player, options);
  Group chosen = aux::SelectUnselectGroup(player, pool, PickOf(player, pool, options));
  for (Card monster : chosen) {
    // Your own monsters need no leave, so they get an empty effect and spend no count.
    Effect leave = monster.IsControler(player) ? Effect() : LeaveToTribute(player, monster);
    if (!leave) continue;
    leave.UseCountLimit(player);
    if (Card source = leave.GetHandler()) Duel::Hint(HINT_CARD, player, source.GetOriginalCode());
  }
  return chosen;
}

namespace aux {

bool PayWithTributes(const Call& call, const TributeOptions& options) {
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, options);
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, options), REASON_COST);
  return true;
}

bool TributeFreeingAZone(const Call& call, Filter also, TributeForms forms) {
  int free = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  Player tp = call.tp;
  TributeOptions options = {
      .filter = [free, tp, also](Card c) { return (free > 0 || c.IsInMainMZone(tp)) && also(c); }};
  bool as_cost = forms == TributeForms::kCost;
  if (call.IsProbe()) {
    // A negative count means that one departure is not enough: from -1, a Tribute only brings it
    // back to 0. At exactly 0, your own monster in a Main Monster Zone still frees the place
    // needed.
    if (free < 0) return false;
    return as_cost ? Duel::CheckReleaseGroupCost(call.tp, options)
                   : Duel::CheckReleaseGroup(call.tp, options);
  }
  Group tributes = as_cost ? Duel::SelectReleaseGroupCost(call.tp, options)
                           : Duel::SelectReleaseGroup(call.tp, options);
  Duel::Release(tributes, REASON_COST);
  return true;
}

GroupCheck ReleaseCheckMMZ(Player player) { return ChkfMMZ(player, 1); }

// An Equip Card goes with the monster that wears it.
GroupCheck ReleaseCheckTarget(Group targets) {
  return [targets](const Group& tributes) {
    // A target counts as left only if neither it nor the monster it is equipped to is among the
    // Tributes.
    bool one_left = targets.IsExists([&](Card c) {
      return !tributes.IsContains(c) && !tributes.IsContains(c.GetEquipTarget());
    });
    return Verdict(one_left, !one_left);
  };
}

Filter ReleaseCostFilter(Player player) {
  return [player](Card c) {
    return c.IsControler(player) || !c.IsHasEffect(EFFECT_EXTRA_RELEASE_NONSUM);
  };
}

}  // namespace aux
