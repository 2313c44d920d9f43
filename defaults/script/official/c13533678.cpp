// If you control a Level 2 or Rank 2 monster, you can Special Summon this card from your hand. You
// can only Special Summon this card this way once per turn. If this card is Special Summoned: you
// can add 1 Spright Spell/Trap from your Deck to your hand. You can only use this effect of this
// card's name once per turn.
#include "families/spright.h"

namespace c13533678 {

constexpr Passcode id = 13533678;

static bool searched(Card c) { return c.IsSetCard(SET_SPRIGHT) && c.IsSpellTrap(); }

static void initial_effect(Card c) {
  spright::AddHandProcedure(c, id,
                            [](Card m) { return spright::IsLevel2(m) || spright::IsRank2(m); });

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPRIGHT}};
}

}  // namespace c13533678
