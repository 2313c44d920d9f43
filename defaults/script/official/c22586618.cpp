// This card is also WIND while on the field. If you Tribute Summon a WIND or DARK monster: you can
// Special Summon this card from your hand or Graveyard. You can only use this effect of this
// card's name once per turn. When a Spell or Trap effect is activated (Quick Effect): you can
// Tribute 1 WIND Winged Beast monster; negate the activation, and if you do, destroy that card. You
// can only use this effect of this card's name once per turn.
#include "families/simorgh.h"

namespace c22586618 {

constexpr Passcode id = 22586618;

static bool spcon(const Call& call) {
  Card summoned = call.eg.GetFirst();
  return summoned && summoned.IsPreviousControler(call.tp) && summoned.IsTributeSummoned() &&
         summoned.IsAttribute(ATTRIBUTE_WIND | ATTRIBUTE_DARK);
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.re.IsSpellTrapEffect() &&
         Duel::IsChainNegatable(call.ev);
}

static bool tributed(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WIND) && simorgh::IsWingedBeast(c) &&
         !c.IsStatus(STATUS_BATTLE_DESTROYED);
}

static void initial_effect(Card c) {
  simorgh::AddWindOnField(c);

  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(Cost::Tribute(1, tributed))
      .SetTarget(step::DeclareNegateAndDestroy)
      .SetOperation([](const Call& call) { step::NegateAndDestroy(call); })
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22586618
