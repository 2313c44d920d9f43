// You can discard 2 other Darklord cards: Special Summon this card from your hand. Once per turn:
// you can pay 1000 Life Points, then target 1 Darklord Spell or Trap in your Graveyard: apply its
// activation effect, then shuffle it into the Deck. You can Special Summon this card only once per
// turn.
#include "card_script.h"
#include "families/darklord.h"

namespace c25339070 {

constexpr Passcode id = 25339070;

static bool darklord_card(Card c) { return c.IsSetCard(SET_DARKLORD); }

static bool cptg(const Call& call) { return darklord::TargetCopy(call, PLAYER_0); }

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::DiscardOther(darklord_card, 2))
      .Does(action::SummonSelf())
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(cptg)
      .SetOperation(darklord::ApplyCopy)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DARKLORD}};
}

}  // namespace c25339070
