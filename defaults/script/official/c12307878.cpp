// 1 named Spellcaster + 1 FIRE monster
// Gains 200 ATK for each card your opponent controls. Can attack all monsters your opponent
// controls, once each. Inflicts piercing battle damage.
#include "card_script.h"

namespace c12307878 {

constexpr Passcode id = 12307878;
constexpr Passcode kSpellcaster = 86120751;

static int gain(Effect e) {
  return 200 * Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_NONE,
                                        LOCATION_MZONE | LOCATION_SZONE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kSpellcaster, material::OfAttribute(ATTRIBUTE_FIRE)});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(gain).Register();
  SingleEffect(c, EFFECT_ATTACK_ALL).SetValue(1).Register();
  SingleEffect(c, EFFECT_PIERCE).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12307878
