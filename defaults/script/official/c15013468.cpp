// If a face-up 53569894 is on the field, you can Special Summon this card (from your hand) by
// paying 500 Life Points. Cannot be Special Summoned from the Graveyard. This card cannot attack
// the turn it is Normal or Special Summoned. If this card destroys a Defense Position monster by
// battle: inflict damage to your opponent equal to half that monster's original ATK.
#include "card_script.h"

namespace c15013468 {

constexpr Passcode id = 15013468;
constexpr Passcode kCastle = 53569894;

static bool spcon(const Call& call) {
  return Duel::CheckLPCost(call.tp, 500) &&
         Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where(aux::FaceupFilter([](Card c) {
           return c.IsCode(kCastle);
         })));
}

static void spop(const Call& call) { Duel::PayLPCost(call.tp, 500); }

static void atklimit(const Call& call) {
  SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK).SetReset(RESETS_STANDARD_PHASE_END).Register();
}

static bool damcon(const Call& call) {
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  return c.IsRelateToBattle() && bc && (bc.GetBattlePosition() & POS_DEFENSE);
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  int damage = std::max(Half(call.Handler().GetBattleTarget().GetBaseAttack()), 0);
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), damage);
}

static void damop(const Call&) { step::DamageTargetPlayer(); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .WhileIn(LOCATION_GRAVE)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
  FreeProcedure(c, LOCATION_HAND, spcon).SetOperation(spop).Register();

  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetOperation(atklimit)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kCastle}}; }

}  // namespace c15013468
