// Discard 1 card: add 2 TG monsters with different names from your Deck to your hand. You can
// banish this card from your Graveyard, then target 1 TG monster in your Graveyard; shuffle it
// into the Deck, or, if you control a face-up Machine TG monster, you can add it to your hand
// instead. You can use only one of this card's effects per turn, and only once that turn.
#include "families/tg.h"

namespace c28189908 {

constexpr Passcode id = 28189908;

static Group searchable(Player tp) {
  return Duel::GetMatchingGroup(
      Own(tp, LOCATION_DECK).Where([](Card c) { return tg::IsMonster(c) && c.IsAbleToHand(); }));
}

static const Pick& two_names() {
  static const Pick pick = {.min = 2, .check = aux::dncheck, .hint = HINTMSG_ATOHAND};
  return pick;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    Group pool = searchable(call.tp);
    return pool.size() >= 2 && aux::CanSelectGroup(pool, two_names());
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Group pool = searchable(call.tp);
  if (pool.size() < 2) return;
  Group picked = aux::SelectUnselectGroup(call.tp, pool, two_names());
  if (!picked.empty()) step::AddToHand(call.tp, picked);
}

static Query recycled(const Call& call, bool hand_allowed) {
  return Own(call.tp, LOCATION_GRAVE).Where([hand_allowed](Card c) {
    return tg::IsMonster(c) && (c.IsAbleToDeck() || (hand_allowed && c.IsAbleToHand()));
  });
}

static bool tdtg(const Call& call) {
  bool hand_allowed = tg::ControlsMachine(call.tp);
  if (call.chkc) return recycled(call, hand_allowed).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(recycled(call, hand_allowed));
  Group target = step::Target(call.tp, HINTMSG_TARGET, recycled(call, hand_allowed));
  if (!hand_allowed) Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_TODECK, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, TheCards(target));
  return true;
}

static void shuffle_in(Card c) { Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT); }

static void tdop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (tg::ControlsMachine(call.tp)) {
    aux::ToHandOrElse(tc, call.tp,
                      {.possible = &Card::IsAbleToDeck,
                       .action = shuffle_in,
                       .description = aux::Stringid(id, 2)});
  } else {
    shuffle_in(tc);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(Cost::DiscardOther())
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TG}}; }

}  // namespace c28189908
