// If this card on the field is used as Synchro Material, the other material must be exactly 1
// monster in your hand. The Synchro Monster cannot activate its effects, has them negated, and is
// banished when it leaves the field.
#include "card_script.h"

namespace c16825874 {

// Lets a card on the field take its one Synchro partner from the hand, and restrains the monster
// so summoned. Effects set up at load decide which hand cards are admitted, which partners pass
// and how many materials count. Admitting a hand card also marks it, and the mark's own test looks
// back for the card that admitted it. Once used as material, the card puts three lasting effects
// on the summoned monster.
constexpr Passcode id = 16825874;
// The sum gives the mark a code of its own, so looking up EFFECT_HAND_SYNCHRO does not return it.
constexpr EffectCode kHandMark = EFFECT_HAND_SYNCHRO + EFFECT_SYNCHRO_CHECK;

static void restrain_summoned(const Call& call) {
  Card c = call.Handler();
  Card summoned = c.GetReasonCard();
  // Masking out RESET_OVERLAY keeps the redirect in force when the monster becomes overlay
  // material.
  SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT)
      .SetDescription(aux::SystemString(3300))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(LOCATION_REMOVED)
      .SetReset(RESET_EVENT | (RESETS_REDIRECT & ~RESET_OVERLAY))
      .RegisterOn(summoned);
  SingleEffect(c, EFFECT_CANNOT_TRIGGER)
      .SetDescription(aux::SystemString(3302))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(summoned);
  step::Give(c, summoned, EFFECT_DISABLE, {});
}

// A marked card is refused first, since a copy admitted from the hand carries the same labelled
// effect and would otherwise vouch for itself.
static bool is_unmarked_copy(Card c) {
  if (c.IsHasEffect(kHandMark)) return false;
  for (Effect effect : c.GetCardEffect(EFFECT_HAND_SYNCHRO)) {
    if (effect.GetLabel<Passcode>() == id) return true;
  }
  return false;
}

static bool pairs_with_copy(Effect, Card, Group others) {
  return others.size() < 2 && others.IsExists(is_unmarked_copy);
}

static bool admit_from_hand(Effect e, Card candidate) {
  if (!candidate.IsLocation(LOCATION_HAND)) return false;
  SingleEffect(e.GetHandler(), kHandMark)
      .SetLabel(id)
      .SetTarget(pairs_with_copy)
      .RegisterOn(candidate);
  return true;
}

static bool is_in_your_hand(Effect e, Card other) {
  return other.IsLocation(LOCATION_HAND) && other.IsControler(e.GetHandlerPlayer());
}

static void initial_effect(Card c) {
  // Equality, not a bit test: a reason with further bits set fails.
  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition([](const Call& call) { return call.r == REASON_SYNCHRO; })
      .SetOperation(restrain_summoned)
      .Register();

  constexpr EffectFlag kRule = EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE;
  SingleEffect(c, EFFECT_HAND_SYNCHRO)
      .SetProperty(kRule)
      .SetLabel(id)
      .SetValue(admit_from_hand)
      .Register();
  SingleEffect(c, EFFECT_SYNCHRO_MAT_RESTRICTION)
      .SetProperty(kRule)
      .SetValue(is_in_your_hand)
      .Register();
  // Three materials are refused even if each passes the hand restriction.
  SingleEffect(c, EFFECT_SYNCHRO_MATERIAL_CUSTOM)
      .SetProperty(kRule)
      .SetOperation([](Effect, Group materials) { return materials.size() == 2; })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16825874
