/*
 * Builds the callbacks that pay a cost by detaching materials from the card whose effect is
 * called. Each callback answers a probe without changing anything, and otherwise pays. Payment
 * runs through one helper that keeps the detached cards in the effect's chain data, where Detached
 * finds them later in the same chain.
 */
#include "detach_costs.h"

namespace Cost {
namespace {

bool CanDetach(const Call& call, int count) {
  return call.Handler().CheckRemoveOverlayCard(call.tp, count, REASON_COST);
}

void Detach(const Call& call, int min, int max, const AfterDetaching& then) {
  Card xyz = call.Handler();
  // Cloned before the removal, because the detached cards are found by subtraction: materials A, B
  // and C with only A left give B and C.
  Group detached = xyz.GetOverlayGroup().Clone();
  xyz.RemoveOverlayCard(call.tp, min, max, REASON_COST);
  detached.Sub(xyz.GetOverlayGroup());
  if (Duel::GetCurrentChain() > 0) call.e.GetChainData<DetachedMaterials>().cards = detached;
  if (then) then(call, detached);
}

}  // namespace

Callback DetachFromSelf(int min, int max, AfterDetaching then) {
  return DetachFromSelf(
      min, [most = max == 0 ? min : max](const Call&) { return most; }, then);
}

Callback DetachFromSelf(int min, std::function<int(const Call&)> max, AfterDetaching then) {
  Callback cost = [=](const Call& call) {
    if (call.IsProbe()) return CanDetach(call, min) && max(call) >= min;
    Detach(call, min, max(call), then);
    return true;
  };
  return cost.WithTags(COST_DETACH);
}

Callback DetachChoiceFromSelf(std::function<std::vector<int>(const Call&)> numbers,
                              AfterDetaching then) {
  Callback cost = [=](const Call& call) {
    std::vector<int> payable = numbers(call);
    // A listed 0 or negative number is dropped, so the player is never offered a free payment.
    std::erase_if(payable, [&](int count) { return count < 1 || !CanDetach(call, count); });
    if (call.IsProbe() || payable.empty()) return !payable.empty();
    Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_NUMBER);
    int count = Duel::AnnounceNumber(call.tp, payable);
    Detach(call, count, count, then);
    return true;
  };
  return cost.WithTags(COST_DETACH);
}

Group Detached(Effect effect) {
  if (Duel::GetCurrentChain() == 0) return {};
  return effect.GetChainData<DetachedMaterials>().cards.Clone();
}

}  // namespace Cost
