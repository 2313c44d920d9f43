// Target 1 Spellcaster you control: equip this card to it. Twice per turn, it is not destroyed.
#include "card_script.h"
#include "families/equip_protections.h"

namespace c18446701 {

constexpr Passcode id = 18446701;

static bool eqfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_SPELLCASTER); }

static bool target(const Call& call) {
  return step::TargetToEquipSelf(call, Own(call.tp, LOCATION_MZONE).Where(eqfilter));
}

// Does not ask for face-up as eqfilter does, and checks control against the effect's owner player,
// so a Spellcaster that changes sides stops qualifying.
static bool eqlimit(Effect e, Card c) {
  return c.IsControler(e.GetOwnerPlayer()) && c.IsRace(RACE_SPELLCASTER);
}

static void activate(const Call& call) {
  Card c = call.Handler();
  // A failed equip leaves here, before any protection or equip limit is registered.
  if (!step::EquipSelfToTarget(call, equip_protections::OnSideOf(c))) return;
  // The constant value ignores the reason, so battle and effects share the two uses; a third
  // destruction that turn goes through.
  WhileEquipped(c, EFFECT_INDESTRUCTABLE_COUNT).SetCountLimit(2).SetValue(1).Register();
  step::LimitEquip(c, eqlimit);
}

static void initial_effect(Card c) {
  SelfEquipActivation(c).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18446701
