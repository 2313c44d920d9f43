// While this card is hidden in your hand: your opponent discards 1 random card from your hand, then
// unless it was a card with this name, Special Summon 1 card with this name from your hand and draw
// 1 card. If this card is discarded: every face-up monster your opponent controls loses 1000 ATK
// until the end of this turn. You can use this last effect once per turn by name.
#include "families/danger.h"

namespace c26302107 {

constexpr Passcode id = 26302107;

static bool atktg(const Call& call) {
  return !call.IsProbe() ||
         Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void atkop(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  for (Card monster : monsters) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, -1000, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  danger::Gamble(c).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(danger::Discarded)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .RegisterWithClones({EVENT_REMOVE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c26302107
