// You can send 1 Regenesis monster from your Deck to the Graveyard, then target 1 monster your
// opponent controls; change it to face-down Defense Position. During your opponent's turn: you can
// send this face-up card to the Graveyard; Special Summon as many Regenesis monsters with different
// names as possible from your hand, Graveyard and banishment, and send them to the Graveyard during
// the End Phase. You can only use 1 effect of this card's name per turn, and only once that turn.
#include <algorithm>

#include "families/regenesis.h"

namespace c27781371 {

constexpr Passcode id = 27781371;
constexpr Timing kOpponentsTurn = TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E;
constexpr Location kSources = LOCATION_HAND | LOCATION_GRAVE | LOCATION_REMOVED;

static bool postg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsCanTurnSet);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group target = step::Target(call.tp, HINTMSG_POSCHANGE, monsters);
  Duel::SetOperationInfo(CATEGORY_POSITION,
                         {.cards = target,
                          .count = 1,
                          .player = call.tp,
                          .param = static_cast<std::int64_t>(POS_FACEDOWN_DEFENSE)});
  return true;
}

static void posop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::ChangePosition(tc, POS_FACEDOWN_DEFENSE);
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool spcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToGraveAsCost() && c.IsStatus(STATUS_EFFECT_ENABLED);
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static Query summonable(const Call& call) {
  return Own(call.tp, kSources)
      .Where(
          [](Card c) { return regenesis::Is(c) && (c.IsLocation(LOCATION_HAND) || c.IsFaceup()); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(summonable(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1, .param = kSources});
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, {.count = 1, .param = LOCATION_MZONE});
  return true;
}

static void send_to_grave(const Group& cards, const Call&) {
  Duel::SendtoGrave(cards, REASON_EFFECT);
}

static void spop(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  Group pool = Duel::GetMatchingGroup(step::GraveGuarded(call, summonable(call)));
  if (pool.empty() || zones <= 0) return;
  if (step::IsOneAtATime(call.tp)) zones = 1;
  int count = std::min(zones, pool.GetClassCount(&Card::GetCode));
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = count, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  if (Duel::SpecialSummon(picked, call.tp) == 0) return;
  aux::DelayedOperation(
      picked, call,
      {.phase = PHASE_END, .flag = id, .operation = send_to_grave, .hint = aux::Stringid(id, 2)});
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, kOpponentsTurn)
      .SetCountLimit(1, id)
      .SetCost(Cost::ToGrave(
          Yours(LOCATION_DECK, [](Card m) { return m.IsMonster() && regenesis::Is(m); })))
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetHintTiming(TIMING_NONE, kOpponentsTurn)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_REGENESIS}};
}

}  // namespace c27781371
