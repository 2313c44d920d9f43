// At the start of damage calculation, if this card battles: you can pay 2000 Life Points; this card
// gains 3000 ATK during that damage calculation only.
#include "card_script.h"

namespace c504700138 {

constexpr Passcode id = 504700138;
constexpr int kPrice = 2000;

// Back on the field after it left, the card is a new card out of the battle, though the battle
// still names it.
static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return c.GetFlagEffect(id) == 0 &&
         (step::BattlingAttacker() == c || step::BattlingDefender() == c);
}

static bool atkcost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckLPCost(call.tp, kPrice);
  Duel::PayLPCost(call.tp, kPrice);
  call.Handler().RegisterFlagEffect(id, RESET_PHASE | PHASE_DAMAGE_CAL);
  return true;
}

static void atkop(const Call& call) {
  SingleEffect(call.Handler(), EFFECT_UPDATE_ATTACK)
      .SetValue(3000)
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

}  // namespace c504700138
