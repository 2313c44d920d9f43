// 1 Elemental HERO monster + 1 FIRE monster
// Must be Fusion Summoned. If this card destroys an opponent's monster by battle: draw 1 card.
#include "families/hero.h"

namespace c1945387 {

constexpr Passcode id = 1945387;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  hero::AddElementalHeroAndAttributeProc(c, ATTRIBUTE_FIRE);
  c.AddMustBeFusionSummoned();

  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdocon)
      .Does(action::Forced(action::Draw(1)))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ELEMENTAL_HERO},
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO}};
}

}  // namespace c1945387
