// True Draco King monsters on the field gain 300 ATK and DEF. Once per turn, each Tribute Summoned
// True Draco King monster on the field cannot be destroyed by battle. Once per turn: you can
// destroy 1 other card in your hand or on your field, and if you do, add 1 True Draco King card
// from your Deck to your hand.
#include "families/true_draco_king.h"

namespace c13035077 {

constexpr Passcode id = 13035077;

static bool tributed(Card c) { return true_draco_king::Is(c) && c.IsTributeSummoned(); }

static int by_battle(Effect, Effect, Reason r, Player) { return (r & REASON_BATTLE) != 0 ? 1 : 0; }

static Query destroyed(const Call& call, bool exclude_self) {
  Query cards = Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD);
  return exclude_self ? cards.Except(call.Handler()) : cards;
}

static Query searched(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return true_draco_king::Is(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  Group others = Duel::GetMatchingGroup(destroyed(call, true));
  if (call.IsProbe()) return !others.empty() && Duel::IsExistingMatchingCard(searched(call.tp));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = others, .count = 1, .player = call.tp});
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_DESTROY,
                              destroyed(call, static_cast<bool>(step::RelatedSelf(call))));
  if (!card || Duel::Destroy(card, REASON_EFFECT) == 0) return;
  step::AddToHand(call.tp, searched(call.tp));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  aux::AddStatChange(c, LOCATION_FZONE, Side::Both, true_draco_king::Is, 300, 300);

  MonstersEffect(c, LOCATION_FZONE, EFFECT_INDESTRUCTABLE_COUNT, Side::Both, tributed)
      .SetValue(by_battle)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRUE_DRACO_KING}};
}

}  // namespace c13035077
