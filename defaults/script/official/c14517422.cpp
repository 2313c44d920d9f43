// Special Summon 1 Darklord monster from your Graveyard in Defense Position. You can activate only
// 1 card of this name per turn.
#include "card_script.h"

namespace c14517422 {

constexpr Passcode id = 14517422;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query darklords(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) { return c.IsSetCard(SET_DARKLORD); });
}

static bool target(const Call& call) {
  return step::FindToSummon(call, darklords(call.tp).Where(step::Summonable(call, kInDefense)),
                            PLAYER_0);
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  step::SummonOne(call, darklords(call.tp), kInDefense);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DARKLORD}};
}

}  // namespace c14517422
