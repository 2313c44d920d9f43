// Special Summon 1 Spright monster from your Deck, and if you do, your Life Points become their
// current value less its original ATK. For the rest of this turn after this card resolves, you
// cannot Special Summon monsters, except Level 2, Rank 2 or Link 2 monsters. You can only activate
// 1 card of this name per turn.
#include "families/spright.h"

namespace c15443125 {

constexpr Passcode id = 15443125;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsSetCard(SET_SPRIGHT) && summonable(c);
  });
}

static bool target(const Call& call) { return step::FindToSummon(call, summoned(call), PLAYER_0); }

static void activate(const Call& call) {
  if (step::HasRoom(call.tp)) {
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
    if (monster && Duel::SpecialSummon(monster, call.tp) > 0) {
      int attack = monster.GetTextAttack();
      if (attack > 0) Duel::SetLP(call.tp, Duel::GetLP(call.tp) - attack);
    }
  }
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  step::LockSpecialSummons(
      call, [](Card c) { return !spright::IsRated2(c); }, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPRIGHT}};
}

}  // namespace c15443125
