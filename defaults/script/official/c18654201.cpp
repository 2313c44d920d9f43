// When a monster on the field is returned to its owner's hand: that player discards 1 card. If
// monsters of both players are returned together, each player discards 1 card.
#include "card_script.h"

namespace c18654201 {

// Turns monsters going back to the hand into a discard by the players who got them. A watcher sums
// up each EVENT_TO_HAND group as one player value and raises a custom event on this card with it;
// the forced trigger listens for that event and reads the value back as ep.
constexpr Passcode id = 18654201;
constexpr EventCode kReturned = EVENT_CUSTOM + id;

static bool came_back_to(const Group& eg, Player player) {
  return eg.IsExists([player](Card c) {
    return c.IsMonster() && c.IsPreviousLocation(LOCATION_MZONE) && c.IsControler(player);
  });
}

static void watchop(const Call& call) {
  bool first = came_back_to(call.eg, PLAYER_0);
  bool second = came_back_to(call.eg, PLAYER_1);
  if (!first && !second) return;
  // One monster back to each hand gives PLAYER_ALL; two back to player 1 alone give PLAYER_1, and
  // still a single discard.
  Player who = first && second ? PLAYER_ALL : first ? PLAYER_0 : PLAYER_1;
  Duel::RaiseSingleEvent(
      call.Handler(),
      {.code = kReturned, .ep = who, .ev = 0, .re = call.re, .r = call.r, .rp = call.rp});
}

static bool distg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.ep, LOCATION_HAND));
  return true;
}

static void disop(const Call& call) {
  // The discard needs this card to be face-up still when the trigger resolves.
  if (!step::FaceupSelf(call)) return;
  if (call.ep == PLAYER_ALL) {
    Duel::DiscardHand(PLAYER_0, {}, 1, 1, REASON_EFFECT);
    Duel::DiscardHand(PLAYER_1, {}, 1, 1, REASON_EFFECT);
  } else {
    Duel::DiscardHand(call.ep, {}, 1, 1, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Watcher(c, LOCATION_MZONE, EVENT_TO_HAND).SetOperation(watchop).Register();

  ForcedTrigger(c, kReturned)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18654201
