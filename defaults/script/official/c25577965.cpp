// 2 FIRE monsters. Your face-up Spells and Traps cannot be destroyed by the opponent's card
// effects. Once per turn by name: target 1 of your banished FIRE monsters; add it to the hand, but
// you cannot activate cards of its name, or their effects, for the rest of the turn.
#include "card_script.h"

namespace c25577965 {

constexpr Passcode id = 25577965;

static bool thfilter(Card c) { return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsFaceup(); }

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND)) return;
  Duel::ConfirmCards(call.Opponent(), tc);
  step::LockPlayer(call, EFFECT_CANNOT_ACTIVATE, aux::Stringid(id, 1))
      .SetValue([code = tc.GetCode()](Effect, Effect re) { return re.GetHandler().IsCode(code); });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_FIRE), .min = 2, .max = 2});

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
      .SetTarget([](Effect, Card card) { return card.IsFaceup() && card.IsSpellTrap(); })
      .SetValue(aux::indoval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::AddTargetToHand(Yours(LOCATION_REMOVED, thfilter)))
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25577965
