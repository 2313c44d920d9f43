// Target 1 Xyz Monster in your Graveyard: Special Summon it, and attach this card to it as
// material.
#include "card_script.h"

namespace c26708437 {

constexpr Passcode id = 26708437;

static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc) {
    if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE) || !step::HasRoom(call.tp)) return false;
  }
  return step::TargetToSummon(call, Own(call.tp, LOCATION_GRAVE).Where(&Card::IsXyzMonster));
}

static void activate(const Call& call) {
  if (!step::SummonTarget(call) || !step::RelatedSelf(call)) return;
  call.Handler().CancelToGrave();
  Duel::Overlay(Duel::GetFirstTarget(), call.Handler());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26708437
