// You can reveal 1 Attraction Trap in your hand; Special Summon this card from your hand. You can
// send 1 Attraction Trap from your hand or field to the Graveyard; Set 1 Attraction Trap from your
// Deck. You can use each effect of this card's name once per turn.
#include "card_script.h"

namespace c22662014 {

constexpr Passcode id = 22662014;

static bool is_attraction(Card c) { return c.IsTrap() && c.IsSetCard(SET_ATTRACTION); }

static Query hidden_attractions(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) { return is_attraction(c) && !c.IsPublic(); });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(hidden_attractions(call.tp));
  Card shown = step::SelectOne(call.tp, HINTMSG_CONFIRM, hidden_attractions(call.tp));
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleHand(call.tp);
  return true;
}

static Query deck_attractions(Player tp, bool ignore_zones) {
  return Own(tp, LOCATION_DECK).Where([ignore_zones](Card c) {
    return is_attraction(c) && c.IsSSetable(ignore_zones);
  });
}

// A face-up Trap in the Spell & Trap Zone frees the zone that the Set card takes.
static bool costfilter(Card c, Player tp) {
  if (!is_attraction(c) || !c.IsAbleToGraveAsCost()) return false;
  if (!c.IsLocation(LOCATION_SZONE)) {
    return Duel::GetLocationCount(tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(deck_attractions(tp, false));
  }
  return c.IsFaceup() && Duel::GetLocationCount(tp, LOCATION_SZONE) > -1 &&
         Duel::IsExistingMatchingCard(deck_attractions(tp, true));
}

static bool setcost(const Call& call) {
  Query payable = Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD).Where([tp = call.tp](Card c) {
    return costfilter(c, tp);
  });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(payable);
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, payable), REASON_COST);
  return true;
}

static void setop(const Call& call) {
  Card trap = step::SelectOne(call.tp, HINTMSG_SET, deck_attractions(call.tp, false));
  if (trap) Duel::SSet(call.tp, trap);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .Does(action::SummonSelf())
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetCountLimit(1, {id, 1})
      .SetCost(setcost)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ATTRACTION}};
}

}  // namespace c22662014
