// Shuffle 2 WATER cards from your hand into the Deck, then draw 3 cards.
#include "card_script.h"
#include "families/draw_spells.h"

namespace c22123627 {

constexpr Passcode id = 22123627;

static bool tdfilter(Card c) { return c.IsAttribute(ATTRIBUTE_WATER) && c.IsAbleToDeck(); }

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // The probe needs two returnable WATER cards besides this card, since the card being activated
    // may itself still be in the hand and cannot pay for its own effect.
    return Duel::IsPlayerCanDraw(call.tp, 3) &&
           Duel::IsExistingMatchingCard(
               Own(call.tp, LOCATION_HAND).Where(tdfilter).Except(call.Handler()), 2);
  }
  return draw_spells::AimReturnAndDraw(call, 2, 3);
}

static void activate(const Call&) {
  // The player comes from the chain's stored target player, not from the call.
  Player p = Duel::GetChainInfo().target_player;
  Group water = Duel::GetMatchingGroup(Own(p, LOCATION_HAND).Where(tdfilter));
  // The hand can shrink before resolution, so it is counted again; with only one WATER card left,
  // nothing is returned or drawn.
  if (water.size() < 2) return;
  Group returned = step::Select(p, HINTMSG_TODECK, water, 2);
  // The hand is hidden, so the opponent is shown the chosen cards before they go into the Deck.
  Duel::ConfirmCards(p.Opponent(), returned);
  draw_spells::ShuffleIn(p, returned);
  draw_spells::DrawAfterwards(p, 3);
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

}  // namespace c22123627
