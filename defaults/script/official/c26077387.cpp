// (Quick Effect): you can Tribute this card; Special Summon 1 Sky Striker Ace monster from your
// Extra Deck into an Extra Monster Zone. If a Sky Striker Ace Link Monster you control leaves the
// field by battle or by your opponent's card effect, while this card is in your Graveyard: you can
// Special Summon this card. You can use each effect of this card's name once per turn.
#include "families/sky_striker.h"

namespace c26077387 {

constexpr Passcode id = 26077387;

static Query aces(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA)
      .Where([e = call.e, tp = call.tp, self = call.Handler()](Card m) {
        return m.IsSetCard(SET_SKY_STRIKER_ACE) && m.IsCanBeSpecialSummoned(e, tp) &&
               Duel::GetLocationCountFromEx(tp, self, m, {.user = tp, .zones = ZONES_EMZ}) > 0;
      });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, aces(call), PLAYER_0);
}

static void spop(const Call& call) {
  Query pool = Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp](Card m) {
    return m.IsSetCard(SET_SKY_STRIKER_ACE) && m.IsCanBeSpecialSummoned(e, tp);
  });
  if (Card ace = step::SelectOne(call.tp, HINTMSG_SPSUMMON, pool)) {
    Duel::SpecialSummon(ace, call.tp, {.zones = ZONES_EMZ});
  }
}

static bool fallen(const Call& call) {
  Card c = call.Handler();
  if (call.eg.IsContains(c)) return false;
  return call.eg.IsExists([tp = call.tp](Card m) {
    return m.IsPreviousPosition(POS_FACEUP) && m.IsPreviousControler(tp) &&
           (m.GetPreviousTypeOnField() & TYPE_LINK) != 0 && m.IsPreviousLocation(LOCATION_MZONE) &&
           m.IsPreviousSetCard(SET_SKY_STRIKER_ACE) &&
           (m.IsReason(REASON_BATTLE) ||
            (m.IsReason(REASON_EFFECT) && m.GetReasonPlayer() == tp.Opponent()));
  });
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(fallen)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SKY_STRIKER_ACE}};
}

}  // namespace c26077387
