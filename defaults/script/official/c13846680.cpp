// When this card is destroyed by battle and sent to the Graveyard: destroy all monsters on the
// field, except face-up ones whose only Attribute is FIRE.
#include "card_script.h"

namespace c13846680 {

constexpr Passcode id = 13846680;

static bool filter(Card c) { return c.IsFacedown() || c.GetAttribute() != ATTRIBUTE_FIRE; }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .Does(action::Forced(action::DestroyAll(Anyones(LOCATION_MZONE, filter))))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13846680
