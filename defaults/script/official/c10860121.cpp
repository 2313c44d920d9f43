// When a BUJIN Beast-Warrior monster you control is destroyed by battle and sent to the Graveyard:
// you can send this card from your hand to the Graveyard; Special Summon 1 BUJIN monster from your
// Deck. You can use this effect of this card's name only once per turn.
#include "families/bujin.h"

namespace c10860121 {

constexpr Passcode id = 10860121;

static bool spcon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
           bujin::IsMember(c) && c.IsRace(RACE_BEASTWARRIOR) && c.IsReason(REASON_BATTLE);
  });
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(Yours(LOCATION_DECK, bujin::IsMember), {}, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(Cost::SelfToGrave)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUJIN}}; }

}  // namespace c10860121
