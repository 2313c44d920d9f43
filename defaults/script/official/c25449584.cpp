// You can Special Summon this card from your hand by Tributing 1 EARTH or LIGHT Warrior monster; it
// gains ATK equal to that monster's original ATK. You can only Special Summon this way once per
// turn. Once per turn: you can banish 1 Warrior monster from your Graveyard; send 1 EARTH or LIGHT
// Warrior monster from your Deck to the Graveyard.
#include "card_script.h"

namespace c25449584 {

constexpr Passcode id = 25449584;

static bool attfilter(Card c) {
  return c.IsRace(RACE_WARRIOR) && c.IsAttribute(ATTRIBUTE_EARTH | ATTRIBUTE_LIGHT);
}

// The original ATK is the one the Warrior had on the field, so it is read before the Tribute.
static Price tribute() {
  Price price = price::Tribute(attfilter);
  price.pay = [release = price.pay](const Call& call, const Group& tributed) {
    if (tributed.empty()) return;
    int atk = tributed.GetFirst().GetBaseAttack();
    if (atk > 0) ArrivalEffect(call.c, EFFECT_UPDATE_ATTACK).SetValue(atk).Register();
    release(call, tributed);
  };
  return price;
}

static bool cfilter(Card c) {
  return c.IsRace(RACE_WARRIOR) && aux::SpElimFilter(c, {.faceup = true});
}

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, tribute())
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, cfilter)))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, attfilter), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25449584
