// Add 4 Charmer monsters with different Attributes from your Deck, Graveyard and face-up banished
// cards to your hand, then shuffle 2 cards from your hand into the Deck. You can banish this card
// from your Graveyard: Fusion Summon 1 monster using only Charmer or Familiar-Possessed monsters as
// material; once that chain ends, your opponent cannot activate cards or effects until the next
// chain has ended. Each effect once per turn.
#include "families/charmer.h"

namespace c11911336 {

constexpr Passcode id = 11911336;
constexpr Location kPlaces = LOCATION_DECK | LOCATION_GRAVE | LOCATION_REMOVED;

static bool thfilter(Card c) {
  return charmer::IsCharmer(c) && c.IsMonster() && c.IsAbleToHand() &&
         (!c.IsLocation(LOCATION_REMOVED) || c.IsFaceup());
}

static Pick four_attributes(StringId hint) {
  return {.min = 4, .check = aux::dpcheck(&Card::GetAttribute), .hint = hint};
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    Group pool = Duel::GetMatchingGroup(Own(call.tp, kPlaces).Where(thfilter));
    return aux::CanSelectGroup(pool, four_attributes(HINTMSG_ATOHAND));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, kPlaces));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(2, PLAYER_0, LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  Group pool =
      Duel::GetMatchingGroup(step::GraveGuarded(call, Own(call.tp, kPlaces)).Where(thfilter));
  if (pool.size() < 4) return;
  Group picked = aux::SelectUnselectGroup(call.tp, pool, four_attributes(HINTMSG_ATOHAND));
  if (picked.size() != 4) return;
  if (Duel::SendtoHand(picked, REASON_EFFECT) != 4 ||
      picked.IsExists([](Card c) { return !c.IsLocation(LOCATION_HAND); })) {
    return;
  }
  Duel::ConfirmCards(call.Opponent(), picked);
  Duel::ShuffleHand(call.tp);
  Group back = step::Select(call.tp, HINTMSG_TODECK,
                            Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToDeck), 2);
  if (back.size() != 2) return;
  Duel::BreakEffect();
  Duel::SendtoDeck(back, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool own_only(Effect, Player responding, Player limiting) { return responding == limiting; }

static void lock_next_chain(const Call& call) {
  Duel::SetChainLimitTillChainEnd(own_only);
  call.e.Reset();
}

static void after_summon(const Call& call, Card) {
  DuelWatcher(call.Handler(), EVENT_CHAIN_END).SetOperation(lock_next_chain).RegisterFor(call.tp);
}

static const Fusion::Options& fusion_options() {
  static const Fusion::Options options = {.matfilter = charmer::IsMember,
                                          .on_summoned = after_summon};
  return options;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TODECK)
      .SetCountLimit(1, {id, 0})
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Does(Fusion::Summon(fusion_options()))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_CHARMER, SET_FAMILIAR_POSSESSED}};
}

}  // namespace c11911336
