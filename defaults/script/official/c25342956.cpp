// 3 Gem monsters. During the Main Phase (Quick Effect): you can send this card to the Graveyard;
// Special Summon up to 3 non-Rock Gem monsters with different names from your Graveyard and/or
// Extra Deck, ignoring their summoning conditions; for the rest of this turn, you cannot Special
// Summon from the Extra Deck, except Fusion monsters. If a Gem-Knight Fusion monster you control
// is destroyed by battle, while this card is in your Graveyard: you can Special Summon this card.
// Each effect once per turn.
#include <algorithm>

#include "families/gem.h"

namespace c25342956 {

constexpr Passcode id = 25342956;
constexpr SummonOptions kIgnoring = {.ignore_conditions = true};
constexpr CardType kFsx = TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ;
constexpr CardType kPl = TYPE_PENDULUM | TYPE_LINK;

// A non-Rock Gem monster that can be summoned and has room once `leaving` has left.
static Filter summonable(const Call& call, Card leaving) {
  Player tp = call.tp;
  Filter can_summon = step::Summonable(call, kIgnoring);
  return [tp, leaving, can_summon](Card m) {
    if (!m.IsMonster() || !gem::IsGem(m) || m.IsRace(RACE_ROCK) || !can_summon(m)) return false;
    Group gone = leaving ? Group(leaving) : Group();
    if (m.IsLocation(LOCATION_EXTRA)) return Duel::GetLocationCountFromEx(tp, gone, m) > 0;
    return Duel::GetMZoneCount(tp, gone) > 0;
  };
}

static bool spcon(const Call&) { return Duel::IsMainPhase(); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_GRAVE | LOCATION_EXTRA).Where(summonable(call, call.Handler())));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_GRAVE | LOCATION_EXTRA));
  return true;
}

struct Zones {
  int main, extra, fsx, pl;
};

static bool is_fsx(Card m) {
  return m.IsLocation(LOCATION_EXTRA) && m.IsFacedown() && m.IsType(kFsx);
}
static bool is_pl(Card m) {
  return m.IsLocation(LOCATION_EXTRA) &&
         (m.IsType(TYPE_LINK) || (m.IsFaceup() && m.IsType(TYPE_PENDULUM)));
}

static void mass_summon(const Call& call) {
  Player tp = call.tp;
  Zones zones = {Duel::GetLocationCount(tp, LOCATION_MZONE), Duel::GetLocationCountFromEx(tp),
                 Duel::GetLocationCountFromEx(tp, {}, kFsx),
                 Duel::GetLocationCountFromEx(tp, {}, kPl)};
  int limit = std::min(Duel::GetUsableMZoneCount(tp), 3);
  if (step::IsOneAtATime(tp)) {
    for (int* count : {&zones.main, &zones.extra, &zones.fsx, &zones.pl}) {
      if (*count > 0) *count = 1;
    }
    limit = 1;
  }
  if (std::optional<int> gate = aux::CheckSummonGate(tp)) {
    for (int* count : {&zones.main, &zones.extra, &zones.fsx, &zones.pl}) {
      *count = std::min(*count, *gate);
    }
  }
  Location places = LOCATION_NONE;
  if (zones.main > 0) places |= LOCATION_GRAVE;
  if (zones.extra > 0 || zones.fsx > 0 || zones.pl > 0) places |= LOCATION_EXTRA;
  if (places == LOCATION_NONE) return;
  Group candidates =
      Duel::GetMatchingGroup(Own(tp, places).Where(aux::NecroValleyFilter(summonable(call, {}))));
  if (candidates.empty()) return;
  GroupCheck fits = [zones, limit](const Group& pick) {
    int size = static_cast<int>(pick.size());
    bool ok =
        pick.FilterCount(is_fsx) <= zones.fsx && pick.FilterCount(is_pl) <= zones.pl &&
        pick.FilterCount([](Card m) { return !m.IsLocation(LOCATION_EXTRA); }) <= zones.main &&
        size <= limit && pick.GetClassCount(&Card::GetCode) == size;
    return Verdict(ok, !ok);
  };
  Group picked = aux::SelectUnselectGroup(
      tp, candidates,
      {.min = 1, .max = limit, .check = fits, .viable = fits, .hint = HINTMSG_SPSUMMON});
  if (!picked.empty()) Duel::SpecialSummon(picked, tp, kIgnoring);
}

static bool is_not_fusion(Card m) { return !m.IsType(TYPE_FUSION); }

static void spop(const Call& call) {
  mass_summon(call);
  step::LockSpecialSummons(
      call, [](Card m) { return m.IsLocation(LOCATION_EXTRA) && is_not_fusion(m); },
      aux::Stringid(id, 2));
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card m) { return !m.IsOriginalType(TYPE_FUSION); });
}

static bool selfcon(const Call& call) {
  Card c = call.Handler();
  if (call.eg.IsContains(c)) return false;
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card m) {
    return m.IsPreviousSetCard(SET_GEM_KNIGHT) && m.IsPreviousTypeOnField(TYPE_FUSION) &&
           m.IsPreviousControler(tp);
  });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_GEM), 3);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(selfcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_GEM, SET_GEM_KNIGHT},
          .material_setcode = {SET_GEM}};
}

}  // namespace c25342956
