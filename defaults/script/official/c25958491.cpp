// 1 LIGHT Tuner + 1 or more non-Tuners. Gains ATK by as much as your Life Points exceed the
// opponent's, and loses it by as much as they fall short. When destroyed by battle and sent to the
// Graveyard: pay 1000 Life Points; Special Summon this card.
#include "card_script.h"

namespace c25958491 {

constexpr Passcode id = 25958491;
constexpr Passcode kSoughtBy = 90162951;  // looks for a marker under its own passcode

static int atkval(Effect, Card c) {
  return Duel::GetLP(c.GetControler()) - Duel::GetLP(c.GetControler().Opponent());
}

static void spop(const Call& call) {
  if (step::HasRoom(call.tp)) step::SummonSelf(call);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfAttribute(ATTRIBUTE_LIGHT)});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .SetCost(Cost::PayLP(1000))
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .Register();

  SingleEffect(c, kSoughtBy).SetProperty(EFFECT_FLAG_CANNOT_DISABLE).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25958491
