// Activate only while you control a face-up Toon World. Reveal 3 Toon monsters with different
// names from your Deck; your opponent randomly picks 1 of them, which you Special Summon, ignoring
// its Summoning conditions. You can activate only 1 card of this name per turn.
#include "families/toon.h"

namespace c27699122 {

constexpr Passcode id = 27699122;

static constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([summonable = step::Summonable(call, kIgnoringConditions)](Card c) {
        return c.IsMonster() && toon::IsToon(c) && !c.IsPublic() && summonable(c);
      });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           Duel::GetMatchingGroup(candidates(call)).GetClassCount(&Card::GetCode) >= 3;
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Group pool = Duel::GetMatchingGroup(candidates(call));
  Group three = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 3, .check = aux::dncheck, .hint = HINTMSG_CONFIRM});
  if (three.size() < 3) return;
  Duel::ConfirmCards(call.Opponent(), three);
  Group taken = three.RandomSelect(call.Opponent(), 1);
  if (taken.empty()) return;
  Card monster = taken.GetFirst();
  if (monster.IsCanBeSpecialSummoned(call.e, call.tp, kIgnoringConditions)) {
    Duel::SpecialSummon(monster, call.tp, kIgnoringConditions);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_END_PHASE)
      .SetCondition(toon::ControlsWorld)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {toon::kWorld}};
}

}  // namespace c27699122
