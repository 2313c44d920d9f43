// When this card inflicts battle damage to your opponent: you can add 1 card of its archetype from
// your Deck or your Graveyard to your hand. If you take it from the Deck and there is none, show
// your Deck.
#include "families/goat.h"

namespace c504700125 {

constexpr Passcode id = 504700125;
constexpr Archetype kArchetype{0x1a};
constexpr int kFromDeck = 0, kFromGrave = 1;

static bool thfilter(Card c) { return c.IsSetCard(kArchetype) && c.IsAbleToHand(); }

static Query in_grave(Player tp) { return Own(tp, LOCATION_GRAVE).Where(thfilter); }

static bool thcon(const Call& call) { return call.ep != call.tp; }

static bool thtg(const Call& call) {
  if (call.chkc) return in_grave(call.tp).Matches(call.chkc);
  if (call.IsProbe()) return true;
  int branch = kFromDeck;
  if (Duel::IsExistingTarget(in_grave(call.tp))) {
    branch = Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
  } else {
    Duel::SelectOption(call.tp, {aux::Stringid(id, 1)});
  }
  call.e.SetLabel(branch);
  if (branch == kFromGrave) {
    call.e.SetProperty(EFFECT_FLAG_CARD_TARGET);
    Group target = step::Target(call.tp, HINTMSG_ATOHAND, in_grave(call.tp));
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  } else {
    call.e.SetProperty(EFFECT_FLAG_NONE);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  }
  return true;
}

static void thop(const Call& call) {
  if (call.e.GetLabel() == kFromGrave) {
    if (Card tc = step::RelatedTarget(call)) Duel::SendtoHand(tc, REASON_EFFECT);
    return;
  }
  goat::AddToHandOrReveal(Own(call.tp, LOCATION_DECK).Where(thfilter));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {kArchetype}};
}

}  // namespace c504700125
