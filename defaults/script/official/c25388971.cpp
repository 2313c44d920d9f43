// During the Main Phase, if every monster you control is a face-up FIRE Dragon and your opponent
// controls more monsters than you do: end your opponent's Main Phase. You can banish this card from
// your Graveyard, if 3 or more attacks have been declared this turn; draw 1 card, then you can
// Special Summon any number of Tenpai Dragon monsters from your hand. You can use each effect of
// this card's name only once per turn.
#include "card_script.h"

namespace c25388971 {

constexpr Passcode id = 25388971;

static bool is_fire_dragon(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_FIRE) && c.IsRace(RACE_DRAGON);
}

static bool condition(const Call& call) {
  Group mine = Duel::GetFieldGroup(call.tp, LOCATION_MZONE, LOCATION_NONE);
  return Duel::IsMainPhase() && !mine.empty() &&
         !mine.IsExists([](Card c) { return !is_fire_dragon(c); }) &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > mine.size();
}

static void activate(const Call& call) {
  Duel::SkipPhase(call.Opponent(), Duel::GetCurrentPhase(), RESET_PHASE | PHASE_END);
}

static bool drcon(const Call&) {
  return Duel::GetFlagEffect(PLAYER_0, id) + Duel::GetFlagEffect(PLAYER_1, id) >= 3;
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  Duel::SetOperationInfo(CATEGORY_DRAW, {.count = 1, .player = call.tp, .param = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

static void drop(const Call& call) {
  if (Duel::Draw(call.tp, 1, REASON_EFFECT) == 0) return;
  Group tenpai =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND)
                                 .Where([](Card c) { return c.IsSetCard(SET_TENPAI_DRAGON); })
                                 .Where(step::Summonable(call)));
  int most =
      std::min(static_cast<int>(tenpai.size()), Duel::GetLocationCount(call.tp, LOCATION_MZONE));
  if (most <= 0 || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  if (step::IsOneAtATime(call.tp)) most = 1;
  Duel::ShuffleHand(call.tp);
  Group picked = step::Select(call.tp, HINTMSG_SPSUMMON, tenpai, 1, most);
  if (picked.empty()) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(picked, call.tp);
}

static void tally(const Call& call) {
  Duel::RegisterFlagEffect(call.ep, id, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_BATTLE_END | TIMINGS_CHECK_MONSTER_E)
      .SetCondition(drcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_ATTACK_ANNOUNCE).SetOperation(tally).RegisterFor(PLAYER_0); });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TENPAI_DRAGON}};
}

}  // namespace c25388971
