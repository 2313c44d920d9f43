// Return 2 Fusion Monsters that list a HERO monster as material from your Graveyard to the Extra
// Deck: draw 3 cards. You can only activate 1 card of this name per turn.
#include "families/hero.h"

namespace c25614410 {

constexpr Passcode id = 25614410;

static Query returned(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsType(TYPE_FUSION) && c.ListsArchetypeAsMaterial(SET_HERO) && c.IsAbleToExtraAsCost();
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned(call.tp), 2);
  Group chosen = step::Select(call.tp, HINTMSG_TODECK, returned(call.tp), 2);
  Duel::SendtoDeck(chosen, SEQ_DECKSHUFFLE, REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(cost)
      .Does(action::Draw(3))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HERO}}; }

}  // namespace c25614410
