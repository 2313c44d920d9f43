// If this card is destroyed by battle with an opponent's attacking monster and sent to the
// Graveyard: you can Special Summon 1 Spellcaster monster with 1500 or less ATK from your Deck in
// Attack Position.
#include "card_script.h"

namespace c29687169 {

constexpr Passcode id = 29687169;

// Who controlled the attacker is read from the battle: one destroyed in the same battle, or moved
// on by the cost of its own trigger, no longer tells of itself.
static bool condition(const Call& call) {
  Card c = call.Handler();
  Card attacker = Duel::GetAttacker();
  return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE) && attacker &&
         step::BattleSideOf(attacker) == call.Opponent();
}

static bool spfilter(Card c) { return c.IsAttackBelow(1500) && c.IsRace(RACE_SPELLCASTER); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::Summon(Yours(LOCATION_DECK, spfilter), {.position = POS_FACEUP_ATTACK}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29687169
