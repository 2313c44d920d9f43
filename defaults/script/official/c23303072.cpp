// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand by sending 3 other
// monsters from your hand to the Graveyard. Its ATK becomes 300 times their total Levels.
#include "card_script.h"

namespace c23303072 {

constexpr Passcode id = 23303072;

static bool spfilter(Card c) { return c.IsMonster() && c.IsAbleToGraveAsCost(); }

static void spop(const Call& call, const Group& picked) {
  Duel::SendtoGrave(picked, REASON_COST);
  int levels = 0;
  for (Card card : picked) levels += card.GetLevel();
  ArrivalEffect(call.c, EFFECT_SET_ATTACK).SetValue(300 * levels).Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();

  PaidProcedure(c, LOCATION_HAND,
                price::Picked(Yours(LOCATION_HAND, spfilter), HINTMSG_DISCARD, spop, {.min = 3}))
      .SetDescription(aux::Stringid(id, 1))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23303072
