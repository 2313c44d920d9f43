// Send up to 3 cards from the top of the Deck to the Graveyard: this card gains that many Levels
// this turn. If this card is destroyed on your field and sent to the Graveyard: you gain 1500 Life
// Points. Each once per turn by name.
#include "card_script.h"

namespace c11851647 {

constexpr Passcode id = 11851647;

static bool lvcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeckAsCost(call.tp, 1);
  std::vector<int> counts;
  for (int count : {3, 2, 1}) {
    if (Duel::IsPlayerCanDiscardDeckAsCost(call.tp, count)) counts.push_back(count);
  }
  int count = 1;
  if (counts.size() > 1) {
    Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 2));
    count = Duel::AnnounceNumber(call.tp, counts);
  }
  Duel::DiscardDeck(call.tp, count, REASON_COST);
  call.e.SetLabel(count);
  return true;
}

static void lvop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_LEVEL, call.e.GetLabel(), RESETS_STANDARD_DISABLE_PHASE_END);
  }
}

static bool reccon(const Call& call) {
  Card c = call.Handler();
  return (call.r & REASON_DESTROY) && c.IsPreviousControler(call.tp) &&
         c.IsPreviousLocation(LOCATION_ONFIELD);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(lvcost)
      .SetOperation(lvop)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(reccon)
      .Does(action::Recover(1500))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11851647
