// Fusion Summon 1 Fusion Monster using monsters you control. Destroy it during the End Phase.
#include "card_script.h"

namespace c17236839 {

// Each Fusion Summoned monster is handed to destroy_later, which flags it and registers an End
// Phase watcher that destroys it only while the flag still matches.
constexpr Passcode id = 17236839;

static bool descon(const Call& call) {
  // A monster that has left the field loses its flag, so the labels differ and the watcher removes
  // itself instead of destroying a card that came back.
  if (call.e.GetLabelObject<Card>().GetFlagEffectLabel(id) == call.e.GetLabel()) return true;
  call.e.Reset();
  return false;
}

static void desop(const Call& call) { Duel::Destroy(call.e.GetLabelObject<Card>(), REASON_EFFECT); }

static void destroy_later(const Call& call, Card summoned) {
  int field_id = call.Handler().GetFieldID();
  summoned.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = field_id});
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(field_id)
      .SetLabelObject(summoned)
      .SetCondition(descon)
      .SetOperation(desop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(c, {.matfilter = Fusion::OnFieldMat(), .on_summoned = destroy_later})
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17236839
