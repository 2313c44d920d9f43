// Discard 1 card, then target 1 Dinosaur in your Graveyard: Special Summon it with its effects
// negated. When this card leaves the field, destroy that monster. When that monster is destroyed,
// destroy this card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c23869735 {

constexpr Passcode id = 23869735;

static bool filter(Card c) { return c.IsRace(RACE_DINOSAUR); }

static bool negcon(Effect e) { return e.GetOwner().IsHasCardTarget(e.GetHandler()); }

static void activate(const Call& call) {
  Card monster = bound_cards::PlaceAndBind(call);
  Duel::SpecialSummonComplete();
  if (!monster) return;
  Effect negation = bound_cards::Imposed(call.Handler(), EFFECT_DISABLE, LOCATION_MZONE)
                        .SetCondition(negcon)
                        .SetReset(RESET_EVENT | RESETS_STANDARD);
  monster.RegisterEffect(negation, /*forced=*/true);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(Cost::DiscardOther())
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, filter)))
      .SetOperation(activate)
      .Register();

  bound_cards::ShareFate(c, {.by_destruction = true});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23869735
