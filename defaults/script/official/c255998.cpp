// This card can attack directly this turn. Your other monsters cannot attack in the turn in which
// you activate this effect.
#include "card_script.h"

namespace c255998 {

// Activation bars the player's other monsters from attacking this turn, and resolution lets this
// card attack directly. As the bar is part of the cost, it stays even if resolution grants
// nothing.
constexpr Passcode id = 255998;

static bool condition(const Call& call) {
  // Activation is refused when it could gain nothing: no Battle Phase can be entered, or the card
  // can already attack directly.
  return Duel::IsAbleToEnterBP() && !call.Handler().IsHasEffect(EFFECT_DIRECT_ATTACK);
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return true;
  Card c = call.Handler();
  // The label holds this card's field ID instead of its name, so another copy on the same side is
  // still barred.
  FieldEffect(c, EFFECT_CANNOT_ATTACK)
      .SetProperty(EFFECT_FLAG_OATH)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabel(c.GetFieldID())
      .SetTarget([](Effect e, Card monster) { return monster.GetFieldID() != e.GetLabel(); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 1));
  return true;
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_DIRECT_ATTACK, {}, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetCost(cost)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c255998
