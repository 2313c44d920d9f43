// At the start of damage calculation, if this card battles: you can send 1 card from your hand to
// the Graveyard; this card gains 600 ATK during that damage calculation only.
#include "card_script.h"

namespace c12235475 {

constexpr Passcode id = 12235475;

// Back on the field after it left, the card is a new card out of the battle, though the battle
// still names it.
static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return c.GetFlagEffect(id) == 0 &&
         (step::BattlingAttacker() == c || step::BattlingDefender() == c);
}

static bool atkcost(const Call& call) {
  Query hand = Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToGraveAsCost);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(hand);
  Duel::SendtoGrave(step::SelectOne(call.tp, HINTMSG_TOGRAVE, hand), REASON_COST);
  call.Handler().RegisterFlagEffect(id, RESET_PHASE | PHASE_DAMAGE_CAL);
  return true;
}

// Where the card is goes unasked, but a card that has left the field is out of the gain's reach.
static void atkop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_MZONE)) return;
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(600)
      .SetReset(RESET_PHASE | PHASE_DAMAGE_CAL)
      .Register();
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetCost(atkcost)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12235475
