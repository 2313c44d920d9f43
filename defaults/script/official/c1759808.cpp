// Target 1 face-up monster your opponent controls: Special Summon 1 monster with its name from your
// Deck or Extra Deck; shuffle it into the Deck during the End Phase of the next turn. You cannot
// Special Summon from the Deck or Extra Deck for the rest of this turn. You can activate only 1
// card with this name per turn.
#include "card_script.h"

namespace c1759808 {

constexpr Passcode id = 1759808;

static Query namesakes(const Call& call, Passcode code) {
  return Own(call.tp, LOCATION_DECK | LOCATION_EXTRA)
      .Where([code](Card c) { return c.IsCode(code); })
      .Where(step::Summonable(call));
}

static Query copied(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && Duel::IsExistingMatchingCard(namesakes(call, c.GetCode()));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return copied(call).Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingTarget(copied(call));
  step::Target(call.tp, HINTMSG_FACEUP, copied(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_EXTRA));
  return true;
}

static void tdop(const Group& cards, const Call&) {
  Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void summon_namesake(const Call& call, Card tc) {
  Card copy = step::SelectOne(call.tp, HINTMSG_SPSUMMON, namesakes(call, tc.GetCode()));
  if (copy && Duel::SpecialSummonStep(copy, call.tp) && copy.IsFaceup()) {
    int turn = Duel::GetTurnCount();
    aux::DelayedOperation(copy, call,
                          {.phase = PHASE_END,
                           .flag = id,
                           .operation = tdop,
                           .condition = aux::InNextTurn(turn),
                           .reset_count = 2,
                           .hint = aux::Stringid(id, 1)});
  }
  Duel::SpecialSummonComplete();
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  if (Card tc = step::FaceupTarget(call)) summon_namesake(call, tc);
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  step::LockSpecialSummons(
      call, [](Card c) { return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); },
      aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1759808
