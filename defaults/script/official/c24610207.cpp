// Can be treated as Level 5 for an Xyz Summon. An Xyz Monster that uses this card as material gains
// this effect: when it is Xyz Summoned, draw 1 card.
#include "card_script.h"

namespace c24610207 {

constexpr Passcode id = 24610207;

static int xyz_levels(Effect e) { return (5 << 16) + e.GetHandler().GetLevel(); }

static bool drcon(const Call& call) { return call.Handler().IsXyzSummoned(); }

static bool drtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void grant_draw(const Call& call) {
  Card xyz = call.Handler().GetReasonCard();
  Effect draw = ForcedTrigger(xyz, EVENT_SPSUMMON_SUCCESS)
                    .SetDescription(aux::Stringid(id, 0))
                    .SetCategory(CATEGORY_DRAW)
                    .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
                    .SetCondition(drcon)
                    .SetTarget(drtg)
                    .SetOperation(step::DrawTargetPlayer)
                    .SetReset(RESET_EVENT | RESETS_STANDARD);
  xyz.RegisterEffect(draw, /*forced=*/true);
  if (xyz.IsType(TYPE_EFFECT)) return;
  Effect type = SingleEffect(call.Handler(), EFFECT_ADD_TYPE)
                    .SetValue(TYPE_EFFECT)
                    .SetReset(RESET_EVENT | RESETS_STANDARD);
  xyz.RegisterEffect(type, /*forced=*/true);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_XYZ_LEVEL).WhileIn(LOCATION_MZONE).SetValue(xyz_levels).Register();

  Watcher(c, EVENT_BE_MATERIAL)
      .SetCondition([](const Call& call) { return call.r == REASON_XYZ; })
      .SetOperation(grant_draw)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24610207
