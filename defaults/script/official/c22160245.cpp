// The listed FIRE Elemental HERO + the listed WIND Warrior
// Must be Special Summoned with the listed Fusion Spell. If this card attacks a Defense Position
// monster, inflict piercing battle damage. If this card destroys a monster by battle and sends it
// to the Graveyard: inflict damage to your opponent equal to that monster's ATK or DEF, whichever
// is higher.
#include <algorithm>

#include "families/hero.h"

namespace c22160245 {

constexpr Passcode id = 22160245;

// The monster destroyed is kept as the battle sent it to the Graveyard.
static bool damcon(const Call& call) { return aux::bdgcon(call) && step::KeepBattleTarget(call); }

// The opponent and the amount become the link's target.
static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  // One that an earlier link's cost moved on from the Graveyard is no longer the monster destroyed.
  Card bc = step::KeptBattleTarget(call);
  int amount = bc ? std::max({bc.GetAttack(), bc.GetDefense(), 0}) : 0;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), amount);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {58932615, 21844576});
  hero::MustBeSummonedByDarkFusion(c);

  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation([](const Call&) { step::DamageTargetPlayer(); })
      .Register();

  SingleEffect(c, EFFECT_PIERCE).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_FUSION, 58932615, 21844576},
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO},
          .dark_calling = true};
}

}  // namespace c22160245
