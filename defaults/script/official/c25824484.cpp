// Once per turn: you can excavate the top card of your Deck; if it is a Plant monster, send it to
// the Graveyard and draw 1 card. Otherwise, place it on the bottom of your Deck. If this card is
// excavated from the Deck and sent to the Graveyard by a card effect: look at up to 3 cards from
// the top of your Deck, then place them on top of the Deck in any order.
#include "families/sylvan.h"

namespace c25824484 {

constexpr Passcode id = 25824484;

static void drop(const Call& call) {
  if (!sylvan::CanExcavate(call)) return;
  Card top = sylvan::Excavate(call.tp, 1).GetFirst();
  if (!top) return;
  if (!sylvan::IsPlant(top)) {
    Duel::MoveToDeckBottom(top);
    return;
  }
  sylvan::SendExcavated(top);
  if (Duel::GetOperatedGroup().IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); })) {
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static void sortop(const Call& call) {
  int most = std::min(Duel::GetFieldGroupCount(call.tp, LOCATION_DECK), 3);
  if (most == 0) return;
  int count = most == 1 ? 1 : Duel::AnnounceNumberRange(call.tp, 1, most);
  Duel::SortDecktop(call.tp, call.tp, count);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW | CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetTarget(sylvan::ExcavationTarget)
      .SetOperation(drop)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(sylvan::WasExcavated)
      .SetOperation(sortop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25824484
