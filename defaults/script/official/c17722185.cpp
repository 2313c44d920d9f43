// Once per turn, at any time: banish 1 face-up Extra Deck, Ritual or Pendulum monster you control;
// until the end of this turn, the effects of every monster on the field of any of its kinds are
// negated.
#include "card_script.h"

namespace c17722185 {

constexpr Passcode id = 17722185;

constexpr CardType kKinds = TYPE_EXTRA | TYPE_RITUAL | TYPE_PENDULUM;

static Query banishable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(kKinds) && c.IsAbleToRemoveAsCost();
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banishable(call));
  Card monster = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call));
  call.e.SetLabel(monster.GetType() & kKinds);
  Duel::Remove(monster, POS_FACEUP, REASON_COST);
  return true;
}

// The negation holds while the card stays face-up: one turned face-down meanwhile gives none.
static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  FieldEffect(c, LOCATION_SZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetLabel(call.e.GetLabel())
      .SetTarget([](Effect e, Card monster) {
        return (monster.GetType() & static_cast<CardType>(e.GetLabel())) != TYPE_NONE;
      })
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetCategory(CATEGORY_DISABLE)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1)
      .SetCost(cost)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17722185
