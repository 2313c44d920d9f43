// Target 1 monster you control: equip this card to it. Once you have inflicted effect damage on the
// opponent, it gains 1000 ATK until the end of that turn.
#include "card_script.h"
#include "families/self_equipping.h"

namespace c30155789 {

constexpr Passcode id = 30155789;

static bool target(const Call& call) {
  return step::TargetToEquipSelf(call, Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void note_damage(const Call& call) {
  if ((call.r & REASON_EFFECT) && call.ep != call.tp && call.rp == call.tp) {
    call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_DISABLE_PHASE_END);
  }
}

static void activate(const Call& call) {
  Card tc = step::EquipSelfToTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  self_equipping::LimitToLabelled(c, tc);
  Watcher(c, LOCATION_SZONE, EVENT_DAMAGE)
      .SetOperation(note_damage)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  WhileEquipped(c, EFFECT_UPDATE_ATTACK)
      .SetCondition([](Effect e) { return e.GetHandler().HasFlagEffect(id); })
      .SetValue(1000)
      .Register();
}

static void initial_effect(Card c) {
  SelfEquipActivation(c).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30155789
