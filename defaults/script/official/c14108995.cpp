// Every EARTH monster you control is also a Vernusylph monster. Once per turn, when you would
// discard to activate the effect of a Vernusylph monster in your hand, you can discard only that
// monster instead.
#include "card_script.h"

namespace c14108995 {

constexpr Passcode id = 14108995;

static bool replaceval(Effect, const Call& cost) {
  Card user = cost.e.GetHandler();
  return user.IsMonsterCard() && user.IsSetCard(SET_VERNUSYLPH) && user.IsDiscardable();
}

static void replaceop(Effect e, const Call& cost) {
  Card c = e.GetHandler();
  bool unused_copy =
      Duel::IsExistingMatchingCard(Own(cost.tp, LOCATION_SZONE).Except(c).Where([](Card other) {
        return other.IsCode(id) && !other.HasFlagEffect(id);
      }));
  if (unused_copy) Duel::HintSelection(c);
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END,
                       {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 1)});
  Duel::SendtoGrave(cost.e.GetHandler(), REASON_COST | REASON_DISCARD);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_ADD_SETCODE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card card) { return card.IsAttribute(ATTRIBUTE_EARTH); })
      .SetValue(SET_VERNUSYLPH)
      .Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_COST_REPLACE, Side::You)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
      .SetCountLimit(1)
      .SetValue(replaceval)
      .SetOperation(replaceop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VERNUSYLPH}};
}

}  // namespace c14108995
