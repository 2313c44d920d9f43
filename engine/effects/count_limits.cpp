/*
 * Keeps the tally behind count limits, either in the effect's own record or in a shared entry
 * matched by code, player, kind and card. CheckCountLimit reads the tally and UseCountLimit raises
 * it, making the shared entry at first use. The renewals erase shared entries and zero own counts,
 * and find the latter through counts.used alone, so an own count must be listed there before it is
 * raised.
 */
#include "count_limits.h"

#include <algorithm>

#include "game.h"

namespace engine {
namespace {

// A count of the oath kind is still the count of its code.
constexpr CountKind kSeparateKinds =
    EFFECT_COUNT_CODE_DUEL | EFFECT_COUNT_CODE_SINGLE | EFFECT_COUNT_CODE_CHAIN;

bool IsShared(const CountLimit& limit) {
  return limit.code != CountCode() || (limit.kind & EFFECT_COUNT_CODE_SINGLE);
}

CountLimits::Shared KeyOf(Effect effect, Player player) {
  const CountLimit& limit = effect->count;
  bool of_card = limit.kind & EFFECT_COUNT_CODE_SINGLE;
  return {.player = of_card ? PLAYER_NONE : player,
          .code = limit.code,
          .kind = limit.kind & kSeparateKinds,
          .card = of_card ? effect.GetHandler() : Card(),
          .used = 0};
}

// Null means that no shared entry has been made yet, which callers read as no uses. The pointer
// may lead into the shared vector, so it must not be held across a push or an erase.
int* FindUses(Effect effect, Player player) {
  if (!IsShared(effect->count)) return &effect->count.used;
  CountLimits::Shared key = KeyOf(effect, player);
  for (CountLimits::Shared& count : game().counts.shared) {
    if (count.code == key.code && count.player == key.player && count.kind == key.kind &&
        count.card == key.card) {
      return &count.used;
    }
  }
  return nullptr;
}

bool EndsWithTurn(const CountLimits::Shared& count) {
  return !(count.kind & EFFECT_COUNT_CODE_DUEL) && !count.outlasts_turn;
}

bool IsRenewedEachTurn(Effect effect) {
  return !(effect->flags & EFFECT_FLAG_NO_TURN_RESET) &&
         !(effect->count.kind & EFFECT_COUNT_CODE_DUEL);
}

// Drops each effect whose count is zero afterwards, so one that RefundOath brought back to zero
// leaves the list here even if the test does not pick it.
template <class Test>
void RenewOwnCounts(Test renewed) {
  std::erase_if(game().counts.used, [&renewed](Effect effect) {
    if (renewed(effect)) {
      NoteWriteOf(effect);
      effect->count.used = 0;
    }
    return effect->count.used == 0;
  });
}

}  // namespace

void RefundOath(Effect effect, Player player) {
  if (!(effect->count.kind & EFFECT_COUNT_CODE_OATH)) return;
  int* uses = FindUses(effect, player);
  if (!uses || *uses <= 0) return;
  NoteWriteOf(effect);
  --*uses;
}

void RenewCountsForTurn() {
  std::erase_if(game().counts.shared, EndsWithTurn);
  RenewOwnCounts(IsRenewedEachTurn);
}

void RenewTurnCountsOf(Card card) {
  std::erase_if(game().counts.shared,
                [card](const auto& count) { return count.card == card && EndsWithTurn(count); });
  RenewOwnCounts([card](Effect e) { return e->bearer == card && IsRenewedEachTurn(e); });
}

void RenewCountsForChain() {
  std::erase_if(game().counts.shared,
                [](const auto& count) { return count.kind & EFFECT_COUNT_CODE_CHAIN; });
  RenewOwnCounts([](Effect effect) { return effect->count.kind & EFFECT_COUNT_CODE_CHAIN; });
}

// Shared entries of this card go whatever their kind, while an own count of the duel kind stays.
void RenewCountsOf(Card card) {
  std::erase_if(game().counts.shared, [card](const auto& count) { return count.card == card; });
  RenewOwnCounts([card](Effect effect) {
    return effect->bearer == card && !(effect->count.kind & EFFECT_COUNT_CODE_DUEL);
  });
}

}  // namespace engine

using namespace engine;

bool Effect::CheckCountLimit(Player player) const {
  if (!((*this)->flags & EFFECT_FLAG_COUNT_LIMIT)) return true;
  int* uses = FindUses(*this, player);
  // With a max of 1, a missing entry reads as 0 and passes, and after one use 1 < 1 fails.
  return (uses ? *uses : 0) < state_->count.max;
}

void Effect::UseCountLimit(Player player, int uses) const {
  game().NoteChange();
  NoteWriteOf(*this);
  if (!((*this)->flags & EFFECT_FLAG_COUNT_LIMIT)) return;
  CountLimits& counts = game().counts;
  if (!IsShared(state_->count) && state_->count.used == 0) counts.used.push_back(*this);
  // The entry is looked up again after the push, because growing the vector can move its elements.
  if (!FindUses(*this, player)) {
    counts.shared.push_back(KeyOf(*this, player));
    counts.shared.back().outlasts_turn = state_->flags & EFFECT_FLAG_NO_TURN_RESET;
  }
  *FindUses(*this, player) += uses;
}
