// Target 1 CARD_POLYMERIZATION and 1 monster used as Fusion Material in your Graveyard: add them to
// your hand.
#include "card_script.h"
#include "families/fusion_support.h"

namespace c18511384 {

constexpr Passcode id = 18511384;

static bool target(const Call& call) {
  // The effect needs two targets of different kinds, so a single card offered as chkc is always
  // refused.
  if (call.chkc) return false;
  Query graveyard = Own(call.tp, LOCATION_GRAVE).Where(&Card::IsAbleToHand);
  Query spells = graveyard.Where(fusion_support::IsBasicSpell);
  Query materials = graveyard.Where(fusion_support::IsUsedMaterial);
  // Both kinds must be present: two Polymerization cards with no used material still fail, and a
  // probe returns before anything is selected.
  if (call.IsProbe()) return Duel::IsExistingTarget(spells) && Duel::IsExistingTarget(materials);
  Group spell = step::Target(call.tp, HINTMSG_ATOHAND, spells);
  Group material = step::Target(call.tp, HINTMSG_ATOHAND, materials);
  // Joins both picks into one group, so the declaration covers the spell and the monster together.
  return step::Declare(call, CATEGORY_TOHAND, TheCards(spell + material));
}

// Reads the targets back from the duel, since target keeps no state of its own.
static void activate(const Call& call) { step::AddToHand(call.tp, Duel::GetTargetCards(call.e)); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_POLYMERIZATION}};
}

}  // namespace c18511384
