// You can reveal this card in your hand, then target 1 monster on the field; destroy it, and if you
// do, Special Summon 1 Thunder monster from your hand. For the rest of this turn you cannot Special
// Summon Effect Monsters, except from the hand. When cards are destroyed by a card effect, while
// this card is in the Monster Zone: you can add 1 BLITZCLIQUE monster from your Deck to your hand,
// except one of this card's name. Each once per turn.
#include "families/blitzclique.h"

namespace c22912101 {

constexpr Passcode id = 22912101;

static bool thfilter(Card c) { return blitzclique::IsMember(c) && c.IsMonster() && !c.IsCode(id); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::SelfReveal)
      .SetTarget([](const Call& call) { return blitzclique::DestroyTarget(call, LOCATION_MZONE); })
      .SetOperation([](const Call& call) { blitzclique::DestroyAndSummon(call, id); })
      .Register();

  blitzclique::AddSearch(c, id, thfilter);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_BLITZCLIQUE}};
}

}  // namespace c22912101
