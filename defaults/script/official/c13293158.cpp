// The listed WIND Warrior + the listed FIRE Elemental HERO
// Must be Special Summoned with the listed Fusion Spell. While this card is attacking, your
// opponent cannot activate Spell or Trap Cards. If this card inflicts battle damage to your
// opponent: destroy all Set cards your opponent controls.
#include "families/hero.h"

namespace c13293158 {

constexpr Passcode id = 13293158;

// Back on the field after it left, it is a new card and no attacker, though the battle still names
// it; taken by the opponent of the player it attacked for, its attack is over.
static bool attacking(Effect e) {
  Card attacker = step::BattlingAttacker();
  return attacker == e.GetHandler() && attacker.IsControler(Duel::GetTurnPlayer());
}

static bool card_activation(Effect, Effect re) { return re.IsHasType(EFFECT_TYPE_ACTIVATE); }

static bool descon(const Call& call) { return call.ep != call.tp; }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {21844576, 86188410});
  hero::MustBeSummonedByDarkFusion(c);

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition(attacking)
      .SetValue(card_activation)
      .Register();

  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(descon)
      .Does(action::Forced(action::DestroyAll(Theirs(LOCATION_SZONE, &Card::IsFacedown))))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_FUSION, 21844576, 86188410},
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO},
          .dark_calling = true};
}

}  // namespace c13293158
