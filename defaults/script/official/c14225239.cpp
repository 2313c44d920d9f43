// The listed WATER Elemental HERO + the listed WIND Warrior
// Must be Fusion Summoned. While you have a Set card in your Spell & Trap Zones, this card can
// attack directly.
#include "families/hero.h"

namespace c14225239 {

constexpr Passcode id = 14225239;

static bool set_card(Card c) { return c.IsFacedown() && c.GetSequence() != 5; }

static bool dircon(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_SZONE).Where(set_card));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {79979666, 21844576});
  c.AddMustBeFusionSummoned();
  SingleEffect(c, EFFECT_DIRECT_ATTACK).SetCondition(dircon).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO}};
}

}  // namespace c14225239
