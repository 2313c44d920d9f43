// If you have a face-up card in your Spell & Trap Zones, you can Special Summon this card from your
// hand, once per turn this way. It gains 600 ATK and DEF for each face-up Spell and Trap on the
// field. Once per turn by name: send 2 face-up cards from your Spell & Trap Zones to the Graveyard;
// send 1 Level 4 or lower monster from your Deck to the Graveyard.
#include "card_script.h"

namespace c15464375 {

constexpr Passcode id = 15464375;

static bool stfilter(Card c) { return c.IsFaceup() && c.GetSequence() < 5; }
static bool tgfilter(Card c) { return c.IsLevelBelow(4); }

static int atkval() {
  Query cards = Both(LOCATION_ONFIELD).Where(aux::FaceupFilter(&Card::IsSpellTrap));
  return 600 * Duel::GetMatchingGroupCount(cards);
}

static void initial_effect(Card c) {
  QueryOf backrow = Yours(LOCATION_SZONE, stfilter);
  FreeProcedure(c, LOCATION_HAND, when::Exists(backrow))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(atkval)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::ToGrave(backrow, 2))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, tgfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15464375
