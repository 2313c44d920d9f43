// Activate by applying these effects, in sequence, according to the face-up Effect Monsters you
// control. Fairy: draw 3 cards, then place 2 cards from your hand on the bottom of the Deck in any
// order. Fiend: your opponent draws 1 card, then discards 1 card at random, then discards 1 card.
// You can activate only 1 card of this name per turn.
#include "card_script.h"
#include "families/draw_spells.h"

namespace c16598965 {

constexpr Passcode id = 16598965;

static bool mfilter(Card c) {
  return c.IsFaceup() && c.IsType(TYPE_EFFECT) && c.IsRace(RACE_FAIRY | RACE_FIEND);
}

static bool is_fairy(Card c) { return c.IsRace(RACE_FAIRY); }
static bool is_fiend(Card c) { return c.IsRace(RACE_FIEND); }

static bool target(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(mfilter));
  bool fairy = monsters.IsExists(is_fairy), fiend = monsters.IsExists(is_fiend);
  if (call.IsProbe()) {
    return !monsters.empty() && ((fairy && Duel::IsPlayerCanDraw(call.tp, 3)) ||
                                 (fiend && Duel::IsPlayerCanDraw(call.Opponent(), 1)));
  }
  if (fairy) {
    Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 3));
    Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(2, call.tp, LOCATION_HAND));
  }
  if (fiend) {
    Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.Opponent(), 1));
    Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), LOCATION_HAND));
  }
  return true;
}

static void activate(const Call& call) {
  Player tp = call.tp, op = call.Opponent();
  Group monsters = Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where(mfilter));
  if (monsters.IsExists(is_fairy) && Duel::Draw(tp, 3, REASON_EFFECT) == 3) {
    Group bottom =
        step::Select(tp, HINTMSG_TODECK, Own(tp, LOCATION_HAND).Where(&Card::IsAbleToDeck), 2);
    if (!bottom.empty()) {
      Duel::BreakEffect();
      draw_spells::ToBottom(bottom);
      Duel::SortDeckbottom(tp, tp, 2);
    }
  }
  if (!monsters.IsExists(is_fiend)) return;
  if (draw_spells::DrawAfterwards(op, 1) == 0) return;
  Duel::BreakEffect();
  Group random = Duel::GetFieldGroup(op, LOCATION_HAND).RandomSelect(op, 1);
  if (Duel::SendtoGrave(random, REASON_EFFECT | REASON_DISCARD) > 0 &&
      Duel::GetFieldGroupCount(op, LOCATION_HAND) > 0) {
    Duel::BreakEffect();
    Duel::Hint(HINT_SELECTMSG, op, HINTMSG_DISCARD);
    Duel::DiscardHand(op, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW | CATEGORY_TODECK | CATEGORY_HANDES | CATEGORY_TOGRAVE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16598965
