// If this card is destroyed by battle and sent to the Graveyard: draw 1 card, or 2 cards if it was
// Special Summoned by the effect of an LV monster.
#include "card_script.h"

namespace c1102515 {

constexpr Passcode id = 1102515;
constexpr Passcode kNextStage = 74713516;

static bool drcon(const Call& call) {
  Card c = call.Handler();
  call.e.SetLabel(c.GetSummonType() == SUMMON_TYPE_SPECIAL + 1 ? 2 : 1);
  return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE);
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, call.e.GetLabel());
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kNextStage}, .LVnum = 3};
}

}  // namespace c1102515
