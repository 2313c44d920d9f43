// Once per turn, declare a card name: cards of that name cannot be used until the end of the
// opponent's next turn.
#include "card_script.h"

namespace c29417188 {

// Lets the player declare a card name and then forbids cards of that name for both players. The
// declaration is made on activation and travels to the resolution as the chain's target parameter.
constexpr Passcode id = 29417188;
constexpr Location kEverywhere = LOCATION_DECK | LOCATION_HAND | LOCATION_PUBLIC | LOCATION_EXTRA;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_CODE);
  Duel::SetTargetParam(Duel::AnnounceCard(call.tp));
  Duel::SetOperationInfo(CATEGORY_ANNOUNCE, {.player = call.tp, .param = ANNOUNCE_CARD});
  return true;
}

static void operation(const Call& call) {
  Passcode declared = Duel::GetChainInfo().target_param;
  call.Handler().SetHint(CHINT_CARD, declared);
  // The name is copied into the new effect's label because the chain's data does not outlast the
  // chain. Registering for the player, not on the card, keeps the ban going if the card leaves the
  // field.
  FieldEffect(call.Handler(), EFFECT_FORBIDDEN)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(kEverywhere, kEverywhere)
      .SetLabel(declared)
      .SetTarget([](Effect e, Card c) { return c.IsCode(e.GetLabel()); })
      .SetReset(RESET_PHASE | PHASE_END | RESET_OPPO_TURN)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29417188
