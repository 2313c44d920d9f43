// Activate only if each player has 5 or fewer cards on the field. Each player can have at most 5
// cards on the field: Main Monster Zones and Spell & Trap Zones count together, and a player who
// holds more sends the surplus of their choice to the Graveyard.
#include "families/upkeep_and_enforcers.h"

namespace c20644748 {

constexpr Passcode id = 20644748;

static int on_field(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_ONFIELD); }

static bool condition(const Call& call) {
  return on_field(call.tp) <= 5 && on_field(call.Opponent()) <= 5;
}

// The surplus that the player selects from their own cards on the field.
static Group surplus(Player player) {
  int over = on_field(player) - 5;
  if (over <= 0) return Group();
  return step::Select(player, HINTMSG_TOGRAVE, Own(player, LOCATION_ONFIELD), over);
}

static void enforce(const Call& call) {
  if (upkeep_and_enforcers::EnforcerWaits()) return;
  Player controller = call.tp;
  if (on_field(controller) <= 5 && on_field(controller.Opponent()) <= 5) return;
  Group sent = surplus(controller);
  sent.Merge(surplus(controller.Opponent()));
  Duel::SendtoGrave(sent, REASON_EFFECT);
  Duel::Readjust();
}

static int monster_zones(Effect, Player affected) {
  return 5 - Duel::GetFieldGroupCount(affected, LOCATION_SZONE);
}

static int spell_zones(Effect, Player affected) {
  return 5 - Duel::GetFieldGroupCount(affected, LOCATION_MZONE | LOCATION_FZONE);
}

// With 5 cards on the field, a Field Spell may not join them, nor a Pendulum card.
static bool crowded(Player player) {
  return !Duel::GetFieldCard(player, LOCATION_FZONE, 0) && on_field(player) > 4;
}

static bool refused(Effect, Effect re, Player player) {
  if (!re.IsHasType(EFFECT_TYPE_ACTIVATE)) return false;
  if (re.IsActiveType(TYPE_FIELD)) return crowded(player);
  if (re.IsActiveType(TYPE_PENDULUM)) return on_field(player) > 4;
  return false;
}

static bool unsettable(Effect, Card c, Player player) {
  return c.IsFieldSpell() && crowded(player);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).Register();
  Watcher(c, LOCATION_SZONE, EVENT_ADJUST)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetOperation(enforce)
      .Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_MAX_MZONE, Side::Both).SetValue(monster_zones).Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_MAX_SZONE, Side::Both).SetValue(spell_zones).Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ACTIVATE, Side::Both).SetValue(refused).Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SSET, Side::Both).SetTarget(unsettable).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20644748
