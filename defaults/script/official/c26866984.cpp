// During a Main Phase (quick effect): you can Tribute 1 to 3 Fairy monsters; Special Summon this
// card from your hand or GY, but banish it when it leaves the field. Then, if you Tributed 2 or
// more, you can destroy 1 card your opponent controls, and if you Tributed 3, you can also draw 2
// cards. You can only use this effect of this card's name once per turn.
#include "card_script.h"

namespace c26866984 {

constexpr Passcode id = 26866984;

static TributeOptions fairies(const Call& call, int max) {
  Player tp = call.tp;
  return {.filter = [](Card c) { return c.IsRace(RACE_FAIRY); },
          .min = 1,
          .max = max,
          .check = [tp](const Group& g) { return Duel::GetMZoneCount(tp, g) > 0; }};
}

static bool condition(const Call&) { return Duel::IsMainPhase(); }

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, fairies(call, 1));
  Group paid = Duel::SelectReleaseGroupCost(call.tp, fairies(call, 3));
  call.e.SetLabel(Duel::Release(paid, REASON_COST));
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  int tributed = call.e.GetLabel<int>();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  if (tributed >= 2) {
    Duel::SetPossibleOperationInfo(CATEGORY_DESTROY,
                                   CardsFrom(1, call.Opponent(), LOCATION_ONFIELD));
  }
  if (tributed == 3) {
    Duel::SetPossibleOperationInfo(CATEGORY_DRAW, {.count = 1, .player = call.tp, .param = 2});
  }
  return true;
}

static void activate(const Call& call) {
  Card c = call.Handler();
  if (!step::SummonSelf(call)) return;
  step::BanishOnLeaving(c, c);
  int tributed = call.e.GetLabel<int>();
  if (tributed == 1) return;
  Query theirs = Own(call.Opponent(), LOCATION_ONFIELD);
  if (Duel::IsExistingMatchingCard(theirs) && tributed >= 2 &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    Group picked = step::Select(call.tp, HINTMSG_DESTROY, theirs);
    Duel::HintSelection(picked);
    Duel::BreakEffect();
    Duel::Destroy(picked, REASON_EFFECT);
  }
  if (tributed == 3 && Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    Duel::BreakEffect();
    Duel::Draw(call.tp, 2, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26866984
