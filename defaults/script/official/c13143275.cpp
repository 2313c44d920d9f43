// 1 Level 4 or lower Dragon. You can only Special Summon this name once per turn, and cannot
// Special Summon monsters other than Dragons. Once per turn by name: target 1 of your Dragons that
// is banished or in the Graveyard; Special Summon it to a zone that 2 or more Link Markers point
// to.
#include "card_script.h"

namespace c13143275 {

constexpr Passcode id = 13143275;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsLevelBelow(4) && c.IsRace(RACE_DRAGON, as);
}

static bool is_dragon(Card c) { return c.IsRace(RACE_DRAGON); }

static Zones spzones(Player tp) { return Duel::GetZoneWithLinkedCount(2, tp) & ZONES_MMZ; }

static bool sptg(const Call& call) {
  Query dragons = Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where(is_dragon);
  return step::TargetToSummon(call, dragons, {.zones = spzones(call.tp)});
}

static void spop(const Call& call) {
  Zones zones = spzones(call.tp);
  Card tc = step::RelatedTarget(call);
  if (tc && zones != 0) Duel::SpecialSummon(tc, call.tp, {.zones = zones});
}

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = matfilter, .min = 1, .max = 1});

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card monster) { return !is_dragon(monster); })
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13143275
