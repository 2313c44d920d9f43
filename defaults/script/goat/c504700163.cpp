// FLIP: Target up to 2 monsters on the field; return them to the hand.
#include "card_script.h"

namespace c504700163 {

constexpr Passcode id = 504700163;

static Query returnable() { return Both(LOCATION_MZONE).Where(&Card::IsAbleToHand); }

static bool thtg(const Call& call) {
  if (call.chkc) return returnable().Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(returnable());
  // The minimum is 0, so the player may pick no target, although the probe needs at least one to
  // exist. The operation info then covers an empty group.
  Group targets = step::Target(call.tp, HINTMSG_RTOHAND, returnable(), 0, 2);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(targets));
  return true;
}

static void initial_effect(Card c) {
  // TRIGGER_F makes the effect mandatory once the card is flipped, so choosing no target is the
  // player's way to return nothing.
  FlipEffect(c)
      .SetType(EFFECT_TYPE_SINGLE | EFFECT_TYPE_FLIP | EFFECT_TYPE_TRIGGER_F)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700163
