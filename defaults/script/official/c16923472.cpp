// Once while face-up on the field: you can Tribute 1 face-up Wind-Up monster, except one of this
// card's name; send 1 random card from your opponent's hand to the Graveyard.
#include "families/wind_up.h"

namespace c16923472 {

constexpr Passcode id = 16923472;

static bool tgcost(const Call& call) {
  return aux::PayWithTributes(
      call, {.filter = [](Card c) { return wind_up::IsFaceupMonster(c) && !c.IsCode(id); }});
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), LOCATION_HAND));
  return true;
}

static void tgop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.Opponent()), REASON_EFFECT);
}

static void initial_effect(Card c) {
  wind_up::OnceWhileFaceup(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .AddProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCost(tgcost)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WIND_UP}};
}

}  // namespace c16923472
