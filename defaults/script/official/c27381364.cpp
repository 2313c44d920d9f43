// 2 monsters, including a Level 2, Rank 2 or Link 2 monster. During the turn it was Link Summoned,
// this card cannot be used as Link Material. Your opponent cannot target monsters this card points
// to with card effects. During the Main Phase (Quick Effect): you can target 1 Level 2 monster in
// your Graveyard, or, if your opponent controls a monster, 1 Level 2, Rank 2 or Link 2 monster
// instead; Special Summon it. You can only use this effect of this card's name once per turn.
#include "families/spright.h"

namespace c27381364 {

constexpr Passcode id = 27381364;

static bool has_rated2(const Group& g, const AsMaterial&) { return g.IsExists(spright::IsRated2); }

static bool fresh(Effect e) {
  Card c = e.GetHandler();
  return c.IsStatus(STATUS_SPSUMMON_TURN) && c.IsLinkSummoned();
}

static bool pointed(Effect e, Card c) { return e.GetHandler().GetLinkedGroup().IsContains(c); }

static bool spcon(const Call&) { return Duel::IsMainPhase(); }

static Query revived(const Call& call) {
  bool wider = Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) > 0;
  return Own(call.tp, LOCATION_GRAVE).Where([wider](Card c) {
    return spright::IsLevel2(c) || (wider && (spright::IsRank2(c) || spright::IsLink2(c)));
  });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 2, .max = 2, .check = has_rated2});

  SingleEffect(c, EFFECT_CANNOT_BE_LINK_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(fresh)
      .SetValue(1)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(pointed)
      .SetValue(aux::tgoval)
      .Register();

  Quick(c, LOCATION_MZONE)
      .Does(action::SummonTarget(revived))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27381364
