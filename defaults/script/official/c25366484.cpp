// The listed DARK Elemental HERO + the listed LIGHT Elemental HERO
// Must be Fusion Summoned. Gains 300 ATK for each Elemental HERO card in your Graveyard. If this
// card destroys a monster by battle and sends it to the Graveyard: inflict damage to your opponent
// equal to that monster's ATK in the Graveyard.
#include <algorithm>

#include "families/hero.h"

namespace c25366484 {

constexpr Passcode id = 25366484;

// The monster destroyed is kept as the battle sent it to the Graveyard.
static bool damcon(const Call& call) { return aux::bdgcon(call) && step::KeepBattleTarget(call); }

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  // One that an earlier link's cost moved on from the Graveyard is no longer the monster destroyed.
  Card bc = step::KeptBattleTarget(call);
  if (!bc) {
    return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 0);
  }
  Duel::SetTargetCard(bc);
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), std::max(bc.GetAttack(), 0));
}

static void damop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Duel::Damage(Duel::GetChainInfo().target_player, std::max(tc.GetAttack(), 0), REASON_EFFECT);
}

static int atkval(Effect, Card c) {
  return 300 * Duel::GetMatchingGroupCount(Own(c.GetControler(), LOCATION_GRAVE).Where([](Card t) {
           return t.IsSetCard(SET_ELEMENTAL_HERO);
         }));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {35809262, 20721928});
  c.AddMustBeFusionSummoned();

  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ELEMENTAL_HERO},
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO}};
}

}  // namespace c25366484
