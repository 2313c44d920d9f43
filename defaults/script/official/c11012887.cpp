// If this card destroys an opponent's monster by battle: you can Special Summon 1 Jurrac monster
// with 1700 or less ATK from your Deck, but it cannot attack this turn.
#include "families/jurrac.h"

namespace c11012887 {

constexpr Passcode id = 11012887;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return jurrac::IsMonster(c) && c.IsAttackBelow(1700);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, summoned(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card monster = step::SummonOne(call, summoned(call));
  if (monster) {
    step::Give(call.Handler(), monster, EFFECT_CANNOT_ATTACK_ANNOUNCE, {},
               RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(aux::bdocon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_JURRAC}};
}

}  // namespace c11012887
