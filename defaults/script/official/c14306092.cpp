// 3 to 5 Level 3 monsters. Once per turn: detach 1 material; place a counter on this card. In the
// Damage Step of its battles it gains 1000 ATK for each of those counters.
#include "card_script.h"

namespace c14306092 {

constexpr Passcode id = 14306092;
constexpr CounterKind kCounter{0x2e};

static void ctop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) c.AddCounter(kCounter, 1);
}

// Back on the field after it left, the card is a new card out of the battle, though the battle
// still names it.
static bool atkcon(Effect e) {
  Card c = e.GetHandler();
  return Duel::IsPhase(PHASE_DAMAGE | PHASE_DAMAGE_CAL) && c.IsRelateToBattle() &&
         (c == Duel::GetAttacker() || c == Duel::GetAttackTarget());
}

static int atkval(Effect, Card c) { return 1000 * c.GetCounter(kCounter); }

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  Xyz::AddProcedure(c, {.level = 3, .count = 3, .max = 5});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetOperation(ctop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(atkval)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {kCounter}};
}

}  // namespace c14306092
