// You can Tribute Summon this card by Tributing 1 Genex monster. Each time a face-up Genex monster
// you control is sent from the Monster Zone to the Graveyard: inflict 500 damage to your opponent.
#include "families/genex.h"

namespace c15605085 {

constexpr Passcode id = 15605085;

static bool otfilter(Card c, Player summoner) {
  return genex::Is(c) && (c.IsControler(summoner) || c.IsFaceup());
}

static bool damcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return genex::Is(c) && c.IsPreviousControler(tp) && c.GetPreviousLocation() == LOCATION_MZONE &&
           c.IsPreviousPosition(POS_FACEUP);
  });
}

static void initial_effect(Card c) {
  aux::AddNormalSummonProcedure(
      c, {.min = 1, .description = aux::Stringid(id, 0), .filter = otfilter});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(damcon)
      .Does(action::DamageOpponent(500))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GENEX}}; }

}  // namespace c15605085
