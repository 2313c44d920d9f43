// Activate only in a turn in which a face-up Fortune Lady monster you controlled was destroyed.
// During your next Standby Phase, you can Special Summon up to 2 Fortune Lady monsters from your
// hand.
#include "card_script.h"

namespace c20057949 {

constexpr Passcode id = 20057949;

struct Losses {
  bool lost[2] = {false, false};
};

static void checkop(const Call& call) {
  Losses& losses = Duel::State<Losses>();
  for (Card c : call.eg) {
    if (c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP) &&
        c.IsPreviousSetCard(SET_FORTUNE_LADY))
      losses.lost[c.GetPreviousControler().Index()] = true;
  }
}

static bool condition(const Call& call) { return Duel::State<Losses>().lost[call.tp.Index()]; }

static Query ladies(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([](Card c) { return c.IsSetCard(SET_FORTUNE_LADY); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void spop(const Call& call) {
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (ft <= 0) return;
  ft = std::min(ft, 2);
  if (step::IsOneAtATime(call.tp)) ft = 1;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, ladies(call), 1, ft);
  if (!chosen.empty()) Duel::SpecialSummon(chosen, call.tp);
}

static bool standbycon(const Call& call) {
  return Duel::GetTurnCount() != call.e.GetLabel() && Duel::IsTurnPlayer(call.tp);
}

static void standbyop(const Call& call) {
  if (!step::HasRoom(call.tp) || !Duel::IsExistingMatchingCard(ladies(call))) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) return;
  ForcedTrigger(call.Handler(), LOCATION_NONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetReset(RESET_PHASE | PHASE_STANDBY)
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterFor(call.tp);
}

// The watch ends with the player's first Standby Phase that is played in a later turn, whether or
// not it summoned there; one that is skipped, or lies in a turn skipped whole, hands it on. This
// turn's own Standby Phase, under way or still to come, does not count.
static void activate(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetLabel(Duel::GetTurnCount())
      .SetReset(RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN | RESET_PLAYED | RESET_LATER_TURNS)
      .SetCondition(standbycon)
      .SetOperation(standbyop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();

  aux::GlobalCheck(id, [c] {
    Duel::State<Losses>() = {};
    DuelWatcher(c, EVENT_DESTROYED).SetOperation(checkop).RegisterFor(PLAYER_0);
    aux::AddValuesReset([] { Duel::State<Losses>() = {}; });
  });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FORTUNE_LADY}};
}

}  // namespace c20057949
