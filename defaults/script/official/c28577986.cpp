// You can target 1 face-up Mermail monster you control; Special Summon any number of Level 4 or
// lower Mermail monsters from your Deck whose total Levels are less than or equal to that monster's
// Level, then send that monster to the Graveyard. You can use this effect of this card's name only
// once per turn.
#include "families/mermail.h"

namespace c28577986 {

constexpr Passcode id = 28577986;

static Query qualifying(const Call& call, int level) {
  return Own(call.tp, LOCATION_DECK).Where([level, summonable = step::Summonable(call)](Card c) {
    return mermail::IsMonster(c) && c.IsLevelBelow(std::min(level, 4)) && summonable(c);
  });
}

static Query traded(const Call& call) {
  Call copy = call;
  return Own(call.tp, LOCATION_MZONE).Where([copy](Card c) {
    return mermail::IsFaceupMonster(c) && c.GetLevel() > 0 &&
           Duel::IsExistingMatchingCard(qualifying(copy, c.GetLevel()));
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return (call.chkc || Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0) &&
           step::CanTarget(call, traded(call));
  }
  Group target = step::Target(call.tp, HINTMSG_TARGET, traded(call));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (zones <= 0) return;
  if (step::IsOneAtATime(call.tp)) zones = 1;
  int level = tc.GetLevel();
  Group pool = Duel::GetMatchingGroup(qualifying(call, level));
  if (pool.empty()) return;
  auto fits = [level](const Group& g) {
    int sum = g.GetSum(&Card::GetLevel);
    return Verdict(sum <= level, sum > level);
  };
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 1, .max = zones, .check = fits, .hint = HINTMSG_SPSUMMON});
  if (picked.empty()) return;
  Duel::SpecialSummon(picked, call.tp);
  Duel::BreakEffect();
  Duel::SendtoGrave(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MERMAIL}};
}

}  // namespace c28577986
