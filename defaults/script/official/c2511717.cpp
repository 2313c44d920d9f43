// When this card is Normal Summoned: you can Special Summon 1 Level 4 or lower Six Samurai monster
// from your hand. If you control another Six Samurai monster with a different name, this card gains
// 1500 ATK.
#include "families/six_samurai.h"

namespace c2511717 {

constexpr Passcode id = 2511717;

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return six_samurai::Is(c) && c.IsLevelBelow(4);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, called(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void spop(const Call& call) { step::SummonOne(call, called(call)); }

static bool atkcon(Effect e) {
  return six_samurai::HasOtherByCode(e.GetHandler().GetControler(), id);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(1500)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c2511717
