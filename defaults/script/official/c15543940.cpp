// Fusion Summon 1 Dinowrestler Fusion Monster from your Extra Deck, using monsters you control as
// material. The first time it would be destroyed by battle or card effect, it is not destroyed.
#include "card_script.h"

namespace c15543940 {

constexpr Passcode id = 15543940;

static bool fusfilter(Card c) { return c.IsSetCard(SET_DINOWRESTLER); }

// Asked at each destruction: the first one spends the protection, whatever its cause.
static bool spare_once(Effect e, Effect, Reason reason) {
  Card monster = e.GetLabelObject<Card>();
  if (monster.HasFlagEffect(id)) return false;
  monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  return (reason & (REASON_BATTLE | REASON_EFFECT)) != 0;
}

static void protect(const Call& call, Card summoned) {
  Effect once = SingleEffect(call.Handler(), EFFECT_INDESTRUCTABLE_COUNT)
                    .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                    .SetCountLimit(1)
                    .SetLabelObject(summoned)
                    .SetValue(spare_once)
                    .SetReset(RESET_EVENT | RESETS_STANDARD);
  summoned.RegisterEffect(once, /*forced=*/true);
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(
      c, {.fusfilter = fusfilter, .matfilter = Fusion::OnFieldMat(), .on_summoned = protect})
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DINOWRESTLER}};
}

}  // namespace c15543940
