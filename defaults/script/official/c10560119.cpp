// If you control a monster that is not a face-up Fishborg monster, destroy this card. Once per
// turn, from your Graveyard, if all monsters you control are face-up Fishborg monsters: you can
// Special Summon this card, but banish it when it leaves the field.
#include "card_script.h"

namespace c10560119 {

constexpr Passcode id = 10560119;

static bool stranger(Card c) { return c.IsFacedown() || !c.IsSetCard(SET_FISHBORG); }

static bool descon(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(stranger));
}

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) > 0 &&
         !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(stranger));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_MZONE).SetCondition(descon).Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelfBanishedOnLeaving())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FISHBORG}};
}

}  // namespace c10560119
