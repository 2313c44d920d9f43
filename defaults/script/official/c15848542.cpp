// You can discard this card, then target 1 face-up Effect Monster on the field: negate its effects
// on the chain, and it cannot activate its effects this turn (once per turn by name). While you
// control a Fusion Monster, card effects cannot destroy this card. At the end of the Battle Phase:
// you can return this card to the hand, and if you do, Special Summon 1 Level 3 Dragonmaid from
// your hand (once per turn by name).
#include "card_script.h"
#include "families/dragonmaid.h"

namespace c15848542 {

constexpr Passcode id = 15848542;

static bool is_faceup_effect(Card c) { return c.IsFaceup() && c.IsType(TYPE_EFFECT); }

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(is_faceup_effect);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Duel::NegateRelatedChain(tc, RESET_TURN_SET);
  SingleEffect(call.Handler(), EFFECT_CANNOT_TRIGGER)
      .SetDescription(aux::SystemString(3302))
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static bool protected_now(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_FUSION);
  }));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(protected_now)
      .SetValue(1)
      .Register();

  dragonmaid::AddExchange(
      c, id,
      {.phase = PHASE_BATTLE, .level = [](Card b) { return b.IsLevel(3); }, .from = LOCATION_HAND});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGONMAID}};
}

}  // namespace c15848542
