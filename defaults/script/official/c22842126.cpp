// Send 1 other Monarch Spell/Trap from your hand to the Graveyard; draw 2 cards. You can banish
// this card from your Graveyard; reveal 3 Monarch Spells/Traps from your Deck, your opponent picks
// 1 of them for you to add to your hand, and the rest stay in the Deck. You can use this effect of
// this card's name only once per turn.
#include "families/monarch.h"

namespace c22842126 {

constexpr Passcode id = 22842126;

static bool drcost(const Call& call) {
  Card self = call.Handler();
  auto other = [self](Card c) {
    return c != self && monarch::IsSpellTrap(c) && c.IsAbleToGraveAsCost();
  };
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(other).Except(self));
  }
  Duel::DiscardHand(call.tp, other, 1, 1, REASON_COST, self);
  return true;
}

static Query searchable(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return monarch::IsSpellTrap(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searchable(call.tp), 3);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  if (!Duel::IsExistingMatchingCard(searchable(call.tp), 3)) return;
  Group shown = step::Select(call.tp, HINTMSG_CONFIRM, searchable(call.tp), 3);
  if (shown.size() < 3) return;
  Duel::ConfirmCards(call.Opponent(), shown);
  Card picked = step::SelectOne(call.Opponent(), HINTMSG_ATOHAND, shown);
  if (picked) step::AddToHand(call.tp, picked);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(drcost)
      .Does(action::Draw(2))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MONARCH}};
}

}  // namespace c22842126
