// Your opponent selects 1 Insect from their Deck, shuffles the Deck, then places that monster on
// top and shows it. If there is none, they show their Deck.
#include "families/goat.h"

namespace c504700168 {

constexpr Passcode id = 504700168;

static bool is_insect(Card c) { return c.IsRace(RACE_INSECT); }

static bool target(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) > 0;
}

static void activate(const Call& call) {
  Query insects = Own(call.Opponent(), LOCATION_DECK).Where(is_insect);
  Card insect = goat::SelectOrReveal(aux::Stringid(id, 0), insects);
  if (!insect) return;
  Duel::ShuffleDeck(call.Opponent());
  Duel::MoveSequence(insect, SEQ_DECKTOP);
  Duel::ConfirmDecktop(call.Opponent(), 1);
}

static void initial_effect(Card c) {
  Activation(c).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700168
