// Draw 3 cards, then discard 2 cards including a "Danger!" card, or, if you cannot, reveal your
// hand and shuffle it into the Deck. Once per turn by name.
#include "families/danger.h"

namespace c15083304 {

constexpr Passcode id = 15083304;

static bool is_danger(Card c) { return c.IsSetCard(SET_DANGER); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 3);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 3);
}

static void activate(const Call&) {
  LinkInfo link = Duel::GetChainInfo();
  Player p = link.target_player;
  if (Duel::Draw(p, link.target_param, REASON_EFFECT) != 3) return;
  Duel::ShuffleHand(p);
  Duel::BreakEffect();
  Group hand = Duel::GetFieldGroup(p, LOCATION_HAND);
  if (hand.IsExists(is_danger)) {
    Group discarded =
        aux::SelectUnselectGroup(p, hand,
                                 {.min = 2,
                                  .check = [](const Group& g) { return g.IsExists(is_danger); },
                                  .hint = HINTMSG_DISCARD});
    Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD);
  } else {
    Duel::ConfirmCards(p.Opponent(), hand);
    Duel::SendtoDeck(hand, SEQ_DECKSHUFFLE, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW | CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DANGER}};
}

}  // namespace c15083304
