// You can Special Summon this card from your hand by banishing 1 LIGHT and 1 DARK monster from your
// Graveyard. Once per turn: send 1 Dragon from your hand and 1 from your Deck to the Graveyard,
// then target 1 card in either Graveyard; banish it.
#include "card_script.h"

namespace c25460258 {

constexpr Passcode id = 25460258;

static bool is_light(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT); }
static bool is_dark(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }

static bool spfilter(Card c) {
  return (is_light(c) || is_dark(c)) && aux::SpElimFilter(c, {.faceup = true});
}

static bool cfilter(Card c) { return c.IsRace(RACE_DRAGON) && c.IsAbleToGraveAsCost(); }

static bool rmcost(const Call& call) {
  Query in_hand = Own(call.tp, LOCATION_HAND).Where(cfilter);
  Query in_deck = Own(call.tp, LOCATION_DECK).Where(cfilter);
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(in_hand) && Duel::IsExistingMatchingCard(in_deck);
  }
  Group dragons = step::Select(call.tp, HINTMSG_TOGRAVE, in_hand);
  dragons.Merge(step::Select(call.tp, HINTMSG_TOGRAVE, in_deck));
  Duel::SendtoGrave(dragons, REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  Price pair = price::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, spfilter),
                             {.min = 2, .check = price::OneOfEach(is_light, is_dark)});
  PaidProcedure(c, LOCATION_HAND, pair).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(rmcost)
      .Does(action::BanishTarget(Anyones(LOCATION_MZONE | LOCATION_GRAVE, aux::SpElimFilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25460258
