// You can discard this card: add 1 CARD_DARK_FUSION, or 1 card of another name that mentions it,
// from your Deck to your hand. You can only use this effect of this card's name once per turn. This
// card cannot attack unless you control a face-up Fusion Monster.
#include "card_script.h"

namespace c13650422 {

constexpr Passcode id = 13650422;

static bool searched(Card c) {
  return !c.IsCode(id) && (c.IsCode(CARD_DARK_FUSION) || c.ListsCode(CARD_DARK_FUSION));
}

static bool attack_locked(Effect e) {
  return !Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_FUSION);
  }));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .Register();

  SingleEffect(c, EFFECT_CANNOT_ATTACK).SetCondition(attack_locked).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_DARK_FUSION}};
}

}  // namespace c13650422
