// Cannot be Special Summoned except from your hand by banishing 1 other Infernoid monster from your
// hand or Graveyard, while the Levels and Ranks of the face-up Effect monsters you control total 8
// or less. Once per turn: you can target 1 face-up card your opponent controls; return it to the
// hand. Once per turn, during your opponent's turn (Quick Effect): you can Tribute 1 monster, then
// target 1 card in your opponent's Graveyard; banish it.
#include "families/infernoid.h"

namespace c26034577 {

constexpr Passcode id = 26034577;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Infernoid::RegisterSummonProcedure(c, 1);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::ReturnTargetToHand(Theirs(LOCATION_ONFIELD, &Card::IsFaceup)))
      .SetCountLimit(1)
      .Register();

  infernoid::AddBanishFromGraveyard(c, id, aux::InOpponentsTurn);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INFERNOID}};
}

}  // namespace c26034577
