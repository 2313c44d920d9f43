// In each End Phase: Special Summon from your Deck as many Level 2 or lower Normal Monsters as you
// lost in battle this turn; those that find no room are sent to the Graveyard.
#include "card_script.h"

namespace c30353551 {

constexpr Passcode id = 30353551;

// Each player's Level 2 or lower Normal Monsters destroyed by battle this turn.
struct Losses {
  int count[2] = {0, 0};
};

static bool is_small_normal(Card c) { return c.IsType(TYPE_NORMAL) && c.IsLevelBelow(2); }

static void checkop(const Call&) {
  Losses& losses = Duel::State<Losses>();
  for (Card c : {Duel::GetAttacker(), Duel::GetAttackTarget()}) {
    if (c && c.IsStatus(STATUS_BATTLE_DESTROYED) && is_small_normal(c)) {
      ++losses.count[c.GetControler().Index()];
    }
  }
}

static int lost(Player tp) { return Duel::State<Losses>().count[tp.Index()]; }

static bool target(const Call& call) {
  int n = lost(call.tp);
  if (call.IsProbe()) return n > 0 && (n == 1 || !step::IsOneAtATime(call.tp));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(n, call.tp, LOCATION_DECK));
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  int n = lost(call.tp);
  Group picked = step::Select(
      call.tp, HINTMSG_SPSUMMON,
      Own(call.tp, LOCATION_DECK).Where(is_small_normal).Where(step::Summonable(call)), n, n);
  if (picked.empty()) return;
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (zones > 1 && step::IsOneAtATime(call.tp)) zones = 1;
  if (zones <= 0) {
    Duel::SendtoGrave(picked, REASON_EFFECT);
  } else if (zones >= static_cast<int>(picked.size())) {
    Duel::SpecialSummon(picked, call.tp);
  } else {
    Group placed = step::Select(call.tp, HINTMSG_SPSUMMON, picked, zones, zones);
    Duel::SpecialSummon(placed, call.tp);
    Duel::SendtoGrave(picked.Sub(placed), REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  aux::GlobalCheck(id, [c] {
    Duel::State<Losses>() = {};
    DuelWatcher(c, EVENT_BATTLED).SetOperation(checkop).RegisterFor(PLAYER_0);
    aux::AddValuesReset([] { Duel::State<Losses>() = {}; });
  });

  Activation(c).SetHintTiming(TIMING_END_PHASE).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30353551
