// You can send this card from your hand to the GY (quick effect); for the rest of this turn, each
// time your opponent Special Summons a monster(s), you draw 1 card. You can only use this effect of
// this card's name once per turn.
#include "card_script.h"

namespace c23434538 {

constexpr Passcode id = 23434538;

static bool summoned_by_opponent(const Call& call) {
  Player opponent = call.Opponent();
  return call.eg.IsExists([opponent](Card c) { return c.GetSummonPlayer() == opponent; });
}

static bool by_acting_effect(Effect re) {
  return re && re.IsHasType(EFFECT_TYPE_ACTIONS) && !re.IsHasType(EFFECT_TYPE_CONTINUOUS);
}

static bool direct_con(const Call& call) {
  return summoned_by_opponent(call) && !by_acting_effect(call.re);
}

static void draw_one(const Call& call) { Duel::Draw(call.tp, 1, REASON_EFFECT); }

static bool tally_con(const Call& call) {
  return summoned_by_opponent(call) && by_acting_effect(call.re);
}

static void tally(const Call& call) { Duel::RegisterFlagEffect(call.tp, id, RESET_CHAIN); }

static bool solved_con(const Call& call) { return Duel::GetFlagEffect(call.tp, id) > 0; }

static void draw_tallied(const Call& call) {
  int count = Duel::GetFlagEffect(call.tp, id);
  Duel::ResetFlagEffect(call.tp, id);
  Duel::Draw(call.tp, count, REASON_EFFECT);
}

static void activate(const Call& call) {
  Card c = call.Handler();
  DuelWatcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(direct_con)
      .SetOperation(draw_one)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  DuelWatcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetCondition(tally_con)
      .SetOperation(tally)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  DuelWatcher(c, EVENT_CHAIN_SOLVED)
      .SetCondition(solved_con)
      .SetOperation(draw_tallied)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfToGrave)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23434538
