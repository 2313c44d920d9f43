// If you control a face-up Trickstar Fusion or Link Monster: you can Special Summon this card from
// your hand. If this card is sent to the Graveyard as material for a Trickstar Link Monster: you
// can add 1 of the two cards named here from your Deck to your hand. Each effect of this card's
// name once per turn.
#include "families/trickstar.h"

namespace c1410324 {

constexpr Passcode id = 1410324;
constexpr Passcode kFirstNamed = 88693151, kSecondNamed = 63181559;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && trickstar::Is(c) && c.IsType(TYPE_FUSION | TYPE_LINK);
  }));
}

static bool named(Card c) { return c.IsCode({kFirstNamed, kSecondNamed}); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return trickstar::SentAsLinkMaterial(call, false); })
      .Does(action::Search(Yours(LOCATION_DECK, named)))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kFirstNamed, kSecondNamed},
          .listed_series = {SET_TRICKSTAR}};
}

}  // namespace c1410324
