// If this face-up card in the Monster Zone is destroyed, you can place it face-up in your Spell &
// Trap Zone as a Continuous Spell instead of sending it to the Graveyard. Once per turn: you can
// target 1 face-up Crystal Beast card you control; place it on top of the Deck.
#include "families/crystal.h"

namespace c21698716 {

constexpr Passcode id = 21698716;

static bool tdfilter(Card c) { return crystal::IsFaceupBeast(c) && c.IsAbleToDeck(); }

static void tdop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) Duel::SendtoDeck(tc, SEQ_DECKTOP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  crystal::AddPlacementInsteadOfGrave(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetCountLimit(1)
      .Does(action::ShuffleTargetIntoDeck(Yours(LOCATION_ONFIELD, tdfilter)))
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CRYSTAL_BEAST}};
}

}  // namespace c21698716
