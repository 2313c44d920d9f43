// Once per turn, while in Attack Position: you can Special Summon 1 Level 4 Morphtronic monster
// from your hand; destroy it during the End Phase. While in Defense Position, this card's Level
// becomes 4.
#include "families/morphtronic.h"

namespace c10591919 {

constexpr Passcode id = 10591919;

static bool spcon(Effect e) {
  Card c = e.GetHandler();
  return !c.IsDisabled() && c.IsAttackPos();
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return morphtronic::IsMonster(c) && c.IsLevel(4) && summonable(c);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, summoned(call), PLAYER_0); }

static void destroy(const Group& marked) { Duel::Destroy(marked, REASON_EFFECT); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  int fid = call.Handler().GetFieldID();
  monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = fid});
  aux::AtEndPhaseWhileMarked(call.Handler(), call.tp, monster, id, fid, destroy);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_CHANGE_LEVEL)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(morphtronic::InDefensePosition)
      .SetValue(4)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MORPHTRONIC}};
}

}  // namespace c10591919
