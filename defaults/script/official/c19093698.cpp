// This card's name becomes that of the Skull Servant while it is in the Graveyard. If this card is
// Normal or Special Summoned: you can add 1 card that is that monster, or that names it, from your
// Deck to your hand, except a card of this name; for the rest of this turn you can Special Summon
// only Zombie monsters. You can use this effect of this card's name only once per turn. While this
// card is in your Monster Zone, you can Normal Summon 1 Level 4 or lower Zombie monster in
// addition to your Normal Summon or Set.
#include "card_script.h"

namespace c19093698 {

constexpr Passcode id = 19093698;

static bool thfilter(Card c) {
  return (c.IsCode(CARD_SKULL_SERVANT) || c.ListsCode(CARD_SKULL_SERVANT)) && c.IsAbleToHand() &&
         !c.IsCode(id);
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, Own(call.tp, LOCATION_DECK).Where(thfilter),
                             PLAYER_0);
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where(thfilter));
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_ZOMBIE); }, aux::Stringid(id, 2));
}

static bool is_low_zombie(Effect, Card c) { return c.IsLevelBelow(4) && c.IsRace(RACE_ZOMBIE); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_GRAVE)
      .SetValue(CARD_SKULL_SERVANT)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  FieldEffect(c, LOCATION_MZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 1))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(is_low_zombie)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_SKULL_SERVANT, id}};
}

}  // namespace c19093698
