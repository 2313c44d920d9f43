// Shuffle your entire hand into the Deck, then draw the same number of cards.
#include "card_script.h"
#include "families/draw_spells.h"

namespace c22589918 {

// Activation needs a possible draw and a card to return; resolution then works on the chain's
// target player and the hand as it stands at that point.
constexpr Passcode id = 22589918;

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // This card may itself still be in hand, so it is left out: it cannot count as the card to
    // return.
    return Duel::IsPlayerCanDraw(call.tp) &&
           Duel::IsExistingMatchingCard(
               Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToDeck).Except(call.Handler()));
  }
  return draw_spells::AimReturnAndDraw(call, 1, 1);
}

static void activate(const Call&) {
  Player p = Duel::GetChainInfo().target_player;
  Group hand = Duel::GetFieldGroup(p, LOCATION_HAND);
  if (hand.empty()) return;
  draw_spells::ShuffleIn(p, hand);
  // Counts the group gathered before the shuffle, so four cards returned mean four drawn.
  draw_spells::DrawAfterwards(p, hand.size());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22589918
