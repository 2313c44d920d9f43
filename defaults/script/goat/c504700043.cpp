// Activate only while a card is in a Field Zone: destroy every card in both Field Zones. While this
// card is face-up, destroy every card that is placed in a Field Zone. Once per turn, during each
// Standby Phase: the turn player takes 500 damage.
#include "card_script.h"

namespace c504700043 {

constexpr Passcode id = 504700043;

static Group field_spells(Player tp) {
  return Duel::GetFieldGroup(tp, LOCATION_FZONE, LOCATION_FZONE);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return !field_spells(call.tp).empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(field_spells(call.tp)));
  return true;
}

static void activate(const Call& call) {
  Group cards = field_spells(call.tp);
  if (!cards.empty()) Duel::Destroy(cards, REASON_EFFECT);
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, Duel::GetTurnPlayer(), 500);
}

static void damop(const Call& call) {
  if (step::RelatedSelf(call)) step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_DESTROY).SetTarget(target).SetOperation(activate).Register();
  Watcher(c, LOCATION_SZONE, EVENT_ADJUST).SetOperation(activate).Register();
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

}  // namespace c504700043
