// Equip only to a monster that is not a Machine. It loses 300 ATK in each of your Standby Phases.
#include "card_script.h"

namespace c24668830 {

constexpr Passcode id = 24668830;

static bool filter(Card c) { return !c.IsRace(RACE_MACHINE); }

// When this card becomes equipped, the loss starts again from 0, so a new monster does not inherit
// the old total.
static void restart(const Call& call) {
  if (call.eg.IsContains(call.Handler())) call.e.GetLabelObject<Effect>().SetValue(0);
}

static bool is_your_turn(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

// The running total is the value of the equip effect itself, so it goes 0, -300, -600 over
// successive Standby Phases.
static void decay(const Call& call) {
  Effect loss = call.e.GetLabelObject<Effect>();
  loss.SetValue(loss.GetValue()(loss).Int() - 300);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, filter);
  // Registered first because both watchers below keep this handle as their label object and change
  // its value through it.
  Effect loss = EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(0).Register();

  Watcher(c, LOCATION_SZONE, EVENT_EQUIP)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(loss)
      .SetOperation(restart)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetLabelObject(loss)
      .SetCondition(is_your_turn)
      .SetOperation(decay)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24668830
