// If this card is Tributed for a Tribute Summon or Set: the player who controlled it gains 2000 LP.
#include "card_script.h"

namespace c16268841 {

constexpr Passcode id = 16268841;

static bool condition(const Call& call) {
  Card c = call.Handler();
  call.e.SetLabel(c.GetPreviousControler());
  return c.IsReason(REASON_SUMMON);
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::CheckEvent(EVENT_SUMMON_SUCCESS).has_value() ||
           Duel::CheckEvent(EVENT_MSET).has_value();
  }
  return step::AimAtPlayer(CATEGORY_RECOVER, call.e.GetLabel<Player>(), 2000);
}

static void operation(const Call&) { step::RecoverTargetPlayer(); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16268841
