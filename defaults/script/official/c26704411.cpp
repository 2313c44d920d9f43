// If this card destroys an opponent's monster by battle and sends it to the Graveyard: you can
// discard 1 Fabled monster; draw 1 card.
#include "families/fabled.h"

namespace c26704411 {

constexpr Passcode id = 26704411;

static bool drcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND).Where(fabled::IsDiscardableMonster));
  }
  Duel::DiscardHand(call.tp, fabled::IsDiscardableMonster, 1, 1, REASON_DISCARD | REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Draw(1))
      .SetCondition(aux::bdogcon)
      .SetCost(drcost)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FABLED}};
}

}  // namespace c26704411
