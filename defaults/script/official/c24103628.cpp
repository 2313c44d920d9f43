// If this card is destroyed by battle and sent to the Graveyard: you can Special Summon 1 HERO
// monster with 1000 or less ATK from your Deck in Defense Position.
#include "families/hero.h"

namespace c24103628 {

constexpr Passcode id = 24103628;

static bool weak_hero(Card c) { return hero::IsMonster(c) && c.IsAttackBelow(1000); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .Does(action::Summon(Yours(LOCATION_DECK, weak_hero), {.position = POS_FACEUP_DEFENSE},
                           action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HERO}}; }

}  // namespace c24103628
