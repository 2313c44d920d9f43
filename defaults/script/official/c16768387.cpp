// FLIP: look at up to 5 cards from the top of your Deck and put them back in any order.
#include <algorithm>

#include "card_script.h"

namespace c16768387 {

constexpr Passcode id = 16768387;

static void operation(const Call& call) {
  int most = std::min(5, Duel::GetFieldGroupCount(call.tp, LOCATION_DECK));
  if (most == 0) return;
  int count = most == 1 ? 1 : Duel::AnnounceNumberRange(call.tp, 1, most);
  Duel::SortDecktop(call.tp, call.tp, count);
}

static void initial_effect(Card c) {
  FlipEffect(c).SetDescription(aux::Stringid(id, 0)).SetOperation(operation).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16768387
