// 2 Level 2 monsters. Once per turn by name: detach 1 material and target a monster in your
// Graveyard; return it to the hand, then shuffle 1 card from your hand into the Deck.
#include "card_script.h"

namespace c1249315 {

constexpr Passcode id = 1249315;

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND)) return;
  Group chosen = step::Select(call.tp, HINTMSG_TODECK, Own(call.tp, LOCATION_HAND));
  Duel::SendtoDeck(chosen, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 2, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::ReturnTargetToHand(Yours(LOCATION_GRAVE, &Card::IsMonster)))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1249315
