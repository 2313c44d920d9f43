// If the opponent controls a face-up Xyz Monster, you can Special Summon this card from your hand.
// When Special Summoned from the hand: target 1 Spell or Trap the opponent controls; return it to
// the hand.
#include "card_script.h"

namespace c15458892 {

constexpr Passcode id = 15458892;

static bool spfilter(Card c) { return c.IsFaceup() && c.IsType(TYPE_XYZ); }

static bool thcon(Effect e) { return e.GetHandler().IsPreviousLocation(LOCATION_HAND); }

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, when::Exists(Theirs(LOCATION_MZONE, spfilter))).Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(thcon)
      .Does(
          action::Forced(action::ReturnTargetToHand(Theirs(LOCATION_ONFIELD, &Card::IsSpellTrap))))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15458892
