// Union, for a LIGHT Machine. The equipped monster is unaffected by the opponent's monster effects.
// If this card is sent from the field to the Graveyard: you can add 1 other Union monster from your
// Graveyard to the hand.
#include "card_script.h"

namespace c30012506 {

constexpr Passcode id = 30012506;

static bool eqfilter(Card c) { return c.IsRace(RACE_MACHINE) && c.IsAttribute(ATTRIBUTE_LIGHT); }

static bool immune(Effect e, Effect te) {
  return te.GetOwnerPlayer() != e.GetHandlerPlayer() && te.GetOwner() != e.GetOwner() &&
         te.IsMonsterEffect();
}

static bool thcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static Query other_unions(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return c.IsType(TYPE_UNION); })
      .Except(call.Handler());
}

static void initial_effect(Card c) {
  aux::AddUnionProcedure(c, eqfilter);
  EquipEffect(c, EFFECT_IMMUNE_EFFECT).SetValue(immune).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .Does(action::Search(other_unions))
      .SetCategory(CATEGORY_TOHAND)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30012506
