// You can Special Summon this card from your hand or Deck by sending a face-up 19327348 and a
// face-up DARK monster you control to the Graveyard; summoned this way it inflicts piercing battle
// damage. When it is Special Summoned this way: you can add 1 Level 3 or 4 LIGHT Spellcaster
// monster from your Deck to your hand.
#include "families/charmer.h"

namespace c21390858 {

constexpr Passcode id = 21390858;
constexpr Passcode kPartner = 19327348;

static bool is_partner(Card c) { return c.IsCode(kPartner); }
static bool is_dark(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }

static bool material(Card c) { return c.IsFaceup() && (is_partner(c) || is_dark(c)); }

static void gain_pierce(const Call& call, const Group&) {
  Duel::ShuffleDeck(call.tp);
  ArrivalEffect(call.c, EFFECT_PIERCE).Register();
}

static bool thcon(const Call& call) {
  return call.Handler().GetSummonType() == SUMMON_TYPE_SPECIAL + 1;
}

static bool thfilter(Card c) {
  return c.IsMonster() && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_SPELLCASTER) &&
         c.IsLevel({3, 4});
}

static void initial_effect(Card c) {
  Price price = price::ToGrave(Yours(LOCATION_MZONE, material),
                               {.min = 2, .check = price::OneOfEach(is_partner, is_dark)});
  PaidProcedure(c, LOCATION_HAND | LOCATION_DECK, price.Then(gain_pierce)).SetValue(1).Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kPartner}}; }

}  // namespace c21390858
