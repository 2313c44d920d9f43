// During the Main Phase (Quick Effect): you can Tribute 1 other Level 7 or higher monster from your
// hand; Special Summon this card from your hand, and for the rest of this turn you cannot Special
// Summon monsters that have no Level. You can only use this effect of this card's name once per
// turn. If this card is Special Summoned while you control another Ursarctic monster: you can
// target 1 Spell or Trap your opponent controls; destroy it. Once per turn.
#include "families/ursarctic.h"

namespace c28715905 {

constexpr Passcode id = 28715905;

static bool descon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE)
          .Where([](Card c) { return c.IsFaceup() && ursarctic::IsMonster(c); })
          .Except(call.Handler()));
}

static void initial_effect(Card c) {
  Ursarctic::AddSpSummonQuickEffect(c, id);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::DestroyTarget(
          Theirs(LOCATION_ONFIELD, [](Card t) { return t.IsSpellTrap() && t.IsDestructable(); })))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_URSARCTIC}};
}

}  // namespace c28715905
