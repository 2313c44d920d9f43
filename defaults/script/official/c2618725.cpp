// You can reveal this card in your hand: Special Summon 1 GMX or Dinosaur monster from your hand,
// this card included; for the rest of this turn, only GMX monsters of yours can attack directly.
// If this card is Special Summoned by the effect of a monster: you can Special Summon 1 Level 4 or
// lower GMX or Dinosaur monster from your hand, Graveyard or face-up banishment in Defense
// Position. You can use each effect of this card's name only once per turn.
#include "families/gmx.h"

namespace c2618725 {

constexpr Passcode id = 2618725;

static bool gmx_or_dinosaur(Card c) { return gmx::Is(c) || gmx::IsDinosaur(c); }

static Query from_hand(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(gmx_or_dinosaur);
}

static bool not_gmx(Effect, Card c) { return !gmx::Is(c); }

static void spop(const Call& call) {
  step::SummonOne(call, from_hand(call));
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
  FieldEffect(call.Handler(), EFFECT_CANNOT_DIRECT_ATTACK)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(not_gmx)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return c.IsLevelBelow(4) && gmx_or_dinosaur(c) && (c.IsLocation(LOCATION_HAND) || c.IsFaceup());
  });
}

static void revop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, revived(call)), kInDefense);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::SelfReveal)
      .Does(action::Summon(from_hand, {}, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(revived, kInDefense, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(gmx::SummonedByMonsterEffect)
      .SetOperation(revop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GMX}}; }

}  // namespace c2618725
