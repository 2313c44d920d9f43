// Look at up to 5 cards from the top of your opponent's Deck.
#include "card_script.h"

namespace c17092736 {

// The chain carries the player from target to activate, which lets that player announce a number
// and see that many cards.
constexpr Passcode id = 17092736;

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) > 0;
  Duel::SetTargetPlayer(call.tp);
  return true;
}

static void activate(const Call&) {
  Player p = Duel::GetChainInfo().target_player;
  // A Deck of 3 offers 1 to 3. An empty one must stop here, since the announced range would run
  // from 1 to 0.
  int count = std::min(5, Duel::GetFieldGroupCount(p.Opponent(), LOCATION_DECK));
  if (count == 0) return;
  Duel::Hint(HINT_SELECTMSG, p, HINTMSG_CONFIRM);
  int looked = Duel::AnnounceLevel(p, 1, count);
  Group top = Duel::GetDecktopGroup(p.Opponent(), looked);
  if (!top.empty()) Duel::ConfirmCards(p, top);
}

static void initial_effect(Card c) {
  Activation(c).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17092736
