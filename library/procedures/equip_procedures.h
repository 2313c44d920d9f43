// Activations that tie a card to one monster: as its equip card, or by a lasting card target.
#pragma once

#include "procedure_callbacks.h"

// What a card adds to a procedure's target. In the probe the monster is empty; the real call comes
// once it has been targeted.
using TargetStep = std::function<bool(const Call& call, Card monster)>;

struct EquipProcedure {
  Side side = Side::Both;
  CallFilter filter = {};  // of the face-up monsters on that side
  Callback limit = {};     // (Effect, Card): may it stay equipped; by default the side and filter
  TargetStep target = {};
};

struct PersistentProcedure {
  Side side = Side::Both;
  CallFilter filter = {};  // face-down monsters are asked too
  // Declares what the card does to the monster; without one, each of the activation's categories
  // is declared on it.
  TargetStep target = {};
  Callback operation = {};  // runs after the binding, and makes its own re-checks
};

namespace aux {

// Each registers the card's activation and returns it, for a cost, a condition and so on.
Effect AddEquipProcedure(Card c, const EquipProcedure& procedure = {});
Effect AddEquipProcedure(Card c, Filter filter);
Effect AddPersistentProcedure(Card c, const PersistentProcedure& procedure = {});

// A field effect's target: the monster that the effect's card is bound to.
bool PersistentTargetFilter(Effect e, Card card);

// A cost that pays nothing and keeps the activated card on the field, unless it is negated or its
// operation calls CancelToGrave(false).
bool RemainFieldCost(const Call& call);

}  // namespace aux

// Makers for a card that equips itself by its own operation: the activation, which targets and
// has RemainFieldCost, and an equip effect that ends when the card leaves.
Effect SelfEquipActivation(Card c, EventCode event = EVENT_FREE_CHAIN);
Effect WhileEquipped(Card c, Code code);
