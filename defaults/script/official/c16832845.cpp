// Activate only if each player has sent a monster with an original Level of 7 or higher from their
// Monster Zone to the Graveyard this turn: banish all monsters from both Graveyards, then you can
// Special Summon the highest-Level Spellcaster among them.
#include "card_script.h"

namespace c16832845 {

constexpr Passcode id = 16832845;

// Whether each player lost such a monster this turn.
struct Losses {
  bool lost[2] = {false, false};
};

static void note_losses(const Call& call) {
  Losses& losses = Duel::State<Losses>();
  for (Card c : call.eg) {
    if (c.GetOriginalLevel() >= 7 && c.IsPreviousLocation(LOCATION_MZONE)) {
      losses.lost[c.GetPreviousControler().Index()] = true;
    }
  }
}

static bool condition(const Call&) {
  const Losses& losses = Duel::State<Losses>();
  return losses.lost[0] && losses.lost[1];
}

static bool rmfilter(Card c) { return c.IsMonster() && c.IsAbleToRemove(); }

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_GRAVE).Where(rmfilter);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters);
  Group banished = Duel::GetMatchingGroup(monsters);
  bool mine = banished.IsExists([tp = call.tp](Card c) { return c.IsControler(tp); });
  bool theirs = banished.IsExists([tp = call.tp](Card c) { return !c.IsControler(tp); });
  Player whose = !theirs ? call.tp : !mine ? call.Opponent() : PLAYER_ALL;
  Duel::SetOperationInfo(
      CATEGORY_REMOVE,
      {.cards = banished, .count = banished.size(), .player = whose, .param = LOCATION_GRAVE});
  return true;
}

static void activate(const Call& call) {
  if (Duel::Remove(Duel::GetMatchingGroup(Both(LOCATION_GRAVE).Where(rmfilter)), POS_FACEUP,
                   REASON_EFFECT) == 0) {
    return;
  }
  Group casters = Duel::GetOperatedGroup().Filter([call](Card c) {
    return c.IsRace(RACE_SPELLCASTER) && c.IsCanBeSpecialSummoned(call.e, call.tp) &&
           c.IsLocation(LOCATION_REMOVED) && c.HasLevel();
  });
  if (casters.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) return;
  Duel::BreakEffect();
  Group highest = casters.GetMaxGroup(&Card::GetLevel).cards;
  Card caster =
      highest.size() > 1 ? step::SelectOne(call.tp, HINTMSG_SPSUMMON, highest) : highest.GetFirst();
  Duel::SpecialSummon(caster, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE | TIMING_TOGRAVE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  aux::GlobalCheck(id, [c] {
    Duel::State<Losses>() = {};
    DuelWatcher(c, EVENT_TO_GRAVE).SetOperation(note_losses).RegisterFor(PLAYER_0);
    aux::AddValuesReset([] { Duel::State<Losses>() = {}; });
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16832845
