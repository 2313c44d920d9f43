// Target 1 face-up monster your opponent controls: it cannot attack or change its battle position,
// and it loses 700 ATK. When it leaves the field, destroy this card.
#include "families/goat.h"

namespace c504700050 {

constexpr Passcode id = 504700050;

static bool condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

static bool descon(const Call& call) {
  Card c = call.Handler();
  if (c.IsStatus(STATUS_DESTROY_CONFIRMED)) return false;
  Card linked = c.GetFirstCardTarget();
  return linked && call.eg.IsContains(linked);
}

static void desop(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(
      c, {.side = Side::Opponent, .filter = [](Card m, const Call&) { return m.IsFaceup(); }})
      .SetCategory(CATEGORY_POSITION)
      .AddProperty(EFFECT_FLAG_DAMAGE_CAL)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP)
      .SetCondition(condition);

  Effect locked = FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_CHANGE_POSITION)
                      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
                      .SetTarget(aux::PersistentTargetFilter)
                      .Register();
  locked.Clone().SetCode(EFFECT_CANNOT_ATTACK).Register();
  locked.Clone().SetCode(EFFECT_UPDATE_ATTACK).SetValue(-700).Register();

  Watcher(c, LOCATION_SZONE, EVENT_LEAVE_FIELD).SetCondition(descon).SetOperation(desop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700050
