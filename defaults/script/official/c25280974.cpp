// You can Normal Summon 1 Spellcaster monster in addition to your Normal Summon. If this card is
// sent from the field to the Graveyard: you can add 1 Spellcaster Normal Monster from your Deck or
// Graveyard to your hand. You can only use this effect once per turn.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c25280974 {

constexpr Passcode id = 25280974;

static bool filter(Card c) { return c.IsType(TYPE_NORMAL) && c.IsRace(RACE_SPELLCASTER); }

static bool spellcaster(Card c) { return c.IsRace(RACE_SPELLCASTER); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(spellcaster))
      .SetValue(0x1)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(graveyard_arrivals::WasOnField)
      .Does(action::Search(graveyard_arrivals::DeckOrGuardedGraveyard(filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25280974
