// If the opponent controls a face-up monster with Xyz material, target 1 Xyz Monster in your
// Graveyard: Special Summon it, then attach to it 1 material from an opponent's monster. You can
// activate only 1 card of this name per turn.
#include "card_script.h"

namespace c10275411 {

constexpr Passcode id = 10275411;

static bool cfilter(Card c) { return c.IsFaceup() && c.GetOverlayCount() > 0; }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where(cfilter));
}

static void activate(const Call& call) {
  if (!step::SummonTarget(call)) return;
  Group materials = Duel::GetOverlayGroup(call.tp, Side::Opponent);
  if (materials.empty()) return;
  Duel::BreakEffect();
  Card material = step::SelectOne(call.tp, aux::Stringid(id, 0), materials);
  Card holder = material.GetOverlayTarget();
  Duel::Overlay(Duel::GetFirstTarget(), material);
  Duel::RaiseSingleEvent(
      holder, {.code = EVENT_DETACH_MATERIAL, .ep = PLAYER_0, .re = call.e, .rp = PLAYER_0});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, &Card::IsXyzMonster)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10275411
