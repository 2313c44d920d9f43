// Fusion Summon 1 Gem-Knight Fusion monster from your Extra Deck, using monsters from your hand or
// field as material. You can banish 1 Gem-Knight monster from your Graveyard: add this card from
// your Graveyard to your hand.
#include "families/gem.h"

namespace c1264319 {

constexpr Passcode id = 1264319;

static bool banishable(Card c) {
  return gem::IsGemKnightMonster(c) && aux::SpElimFilter(c, {.faceup = true});
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c) step::AddToHand(call.tp, Group(c));
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(c, {.fusfilter = gem::IsGemKnight}).Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::Banish(Yours(LOCATION_GRAVE | LOCATION_MZONE, banishable)))
      .Does(action::ReturnSelfToHand())
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GEM_KNIGHT}};
}

}  // namespace c1264319
