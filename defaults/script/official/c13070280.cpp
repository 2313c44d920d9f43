// Special Summon 1 Tistina monster from your hand or Graveyard in Defense Position. During the End
// Phase, return it to the hand. You can activate only 1 card of this name per turn.
#include "card_script.h"

namespace c13070280 {

constexpr Passcode id = 13070280;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where([call](Card c) {
    return c.IsSetCard(SET_TISTINA) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp, {.position = POS_FACEUP_DEFENSE});
  });
}

static bool target(const Call& call) { return step::FindToSummon(call, summoned(call)); }

static void return_to_hand(const Group& cards, const Call&) {
  Duel::SendtoHand(cards, REASON_EFFECT);
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call).Where(aux::NecroValleyFilter()));
  if (!monster || Duel::SpecialSummon(monster, call.tp, {.position = POS_FACEUP_DEFENSE}) == 0) {
    return;
  }
  aux::DelayedOperation(
      monster, call,
      {.phase = PHASE_END, .flag = id, .operation = return_to_hand, .hint = aux::Stringid(id, 1)});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TISTINA}};
}

}  // namespace c13070280
