// Named CARD_CYBER_DRAGON on the field and in the Graveyard. If you Normal or Special Summon
// CARD_CYBER_DRAGON face-up: you can Special Summon this card from your hand in Defense Position;
// once per turn by name. CARD_CYBER_DRAGON monsters you control gain 500 ATK and DEF.
#include "families/cyber_dragon.h"

namespace c29975188 {

constexpr Passcode id = 29975188;

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return cyber_dragon::IsFaceupCyberDragon(c) && c.IsSummonPlayer(tp);
  });
}

static void initial_effect(Card c) {
  cyber_dragon::TakeName(c, LOCATION_MZONE | LOCATION_GRAVE);

  OptionalTrigger(c, LOCATION_HAND, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf({.position = POS_FACEUP_DEFENSE}))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  aux::AddStatChange(c, LOCATION_MZONE, Side::You, cyber_dragon::IsCyberDragon, 500, 500);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_CYBER_DRAGON}};
}

}  // namespace c29975188
