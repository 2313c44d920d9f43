// Destroy every card in both Field Zones. In each Standby Phase: the turn player takes 500 damage.
#include "card_script.h"

namespace c24294108 {

// Clears both Field Zones on activation, then stays in the Spell & Trap Zone to burn the turn
// player each Standby Phase.
constexpr Passcode id = 24294108;

// Both location ranges are given, so the result covers both sides whichever player is named.
static Group field_spells() {
  return Duel::GetFieldGroup(PLAYER_0, LOCATION_FZONE, LOCATION_FZONE);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Group cards = field_spells();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(cards));
  return true;
}

static void activate(const Call&) {
  // The zones are read again at resolution, since their cards may have changed after activation,
  // and may be empty because target accepts that.
  Group cards = field_spells();
  if (!cards.empty()) Duel::Destroy(cards, REASON_EFFECT);
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, Duel::GetTurnPlayer(), 500);
}

static void damop(const Call& call) {
  // No damage is dealt if the card has left its zone before the trigger resolves.
  if (step::RelatedSelf(call)) step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_DESTROY).SetTarget(target).SetOperation(activate).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24294108
