// 2 Level 3 or lower Trickstar monsters. You can control only 1 of this card's name. If this card
// is Special Summoned: you can inflict 200 damage to your opponent. Each time your opponent Normal
// or Special Summons a monster or monsters, inflict 200 damage to your opponent.
#include "families/trickstar.h"

namespace c14365823 {

constexpr Passcode id = 14365823;

static bool material(Card c, const AsMaterial& as) {
  return c.IsSetCard(SET_TRICKSTAR, as) && c.IsLevelBelow(3);
}

static bool damtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 200);
}

static bool opponent_summoned(const Call& call) {
  Player opponent = call.Opponent();
  return call.eg.IsExists([opponent](Card m) { return m.GetSummonPlayer() == opponent; });
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = material, .min = 2, .max = 2});
  c.EnableReviveLimit();
  c.SetUniqueOnField(Side::You, id);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_DELAY)
      .SetTarget(damtg)
      .SetOperation(step::DamageTargetPlayer)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(opponent_summoned)
      .SetTarget(damtg)
      .SetOperation(step::DamageTargetPlayer)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14365823
