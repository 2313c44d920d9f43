// Activate one of these; you can use each only once per turn by this card's name:
// - Draw 2 cards, then discard 1 Radiant Typhoon card or Quick-Play Spell, or, if you cannot, your
//   whole hand.
// - Add 1 of the typhoon Spell from your Deck or Graveyard to your hand.
// If this card is destroyed by an effect of the typhoon Spell: you can Set it.
#include "families/radiant_typhoon.h"

namespace c20508881 {

constexpr Passcode id = 20508881;

static bool can_draw(const Call& call) { return Duel::IsPlayerCanDraw(call.tp, 2); }

static void declare_draw(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_DRAW, {.count = 1, .player = call.tp, .param = 2});
  Duel::SetOperationInfo(CATEGORY_HANDES, {.count = 1, .player = call.tp, .param = 1});
}

static bool discarded(Card c) {
  return (radiant_typhoon::Is(c) || c.IsQuickPlaySpell()) && c.IsDiscardable(REASON_EFFECT);
}

static void draw_and_discard(const Call& call) {
  Player tp = call.tp;
  if (Duel::Draw(tp, 2, REASON_EFFECT) == 0) return;
  Duel::ShuffleHand(tp);
  Duel::BreakEffect();
  Group hand = Duel::GetFieldGroup(tp, LOCATION_HAND, LOCATION_NONE);
  if (hand.IsExists(discarded)) {
    Card card = step::SelectOne(tp, HINTMSG_DISCARD, hand.Filter(discarded));
    Duel::SendtoGrave(card, REASON_EFFECT | REASON_DISCARD);
  } else {
    Duel::SendtoGrave(hand, REASON_EFFECT | REASON_DISCARD);
  }
}

static void initial_effect(Card c) {
  radiant_typhoon::AddTwoOptionActivation(
      c, id, {CATEGORY_DRAW | CATEGORY_HANDES, can_draw, declare_draw, draw_and_discard});
  radiant_typhoon::AddSetAgain(c, id);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MYSTICAL_SPACE_TYPHOON},
          .listed_series = {SET_RADIANT_TYPHOON}};
}

}  // namespace c20508881
