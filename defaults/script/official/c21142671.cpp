// If a Level 8 or higher Dragon Synchro Monster is on the field, you can Special Summon this card
// from your hand, once per turn this way. If sent to the Graveyard as material for a Synchro
// Monster that can use several Tuners: Special Summon 1 FIRE Fiend from your Deck in Defense
// Position.
#include "card_script.h"

namespace c21142671 {

constexpr Passcode id = 21142671;

static bool cfilter(Card c) {
  return c.IsFaceup() && c.IsType(TYPE_SYNCHRO) && c.IsLevelAbove(8) && c.IsRace(RACE_DRAGON);
}

static bool spdcon(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && call.r == REASON_SYNCHRO &&
         c.GetReasonCard().IsHasEffect(EFFECT_MULTIPLE_TUNERS);
}

static bool filter(Card c) { return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsRace(RACE_FIEND); }

constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool spdtg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(
               Own(call.tp, LOCATION_DECK).Where(filter).Where(step::Summonable(call, kInDefense)));
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, when::Exists(Anyones(LOCATION_MZONE, cfilter)))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spdcon)
      .Does(action::Summon(Yours(LOCATION_DECK, filter), kInDefense))
      .SetTarget(spdtg)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21142671
