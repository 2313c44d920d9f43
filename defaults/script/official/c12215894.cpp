// Deskbot monsters gain 500 ATK and DEF. Once per turn: you can shuffle any number of Deskbot cards
// from your hand into the Deck, then draw that many cards. You can banish 9 Deskbot cards with
// different names, except 12215894, from your field and/or Graveyard; shuffle all cards in your
// opponent's hand, field and Graveyard into the Deck.
#include "families/deskbot.h"

namespace c12215894 {

// Sets up a Field Zone card with a lasting stat gain and two ignition effects, all registered in
// initial_effect. Each ignition effect pairs a target step, which only tests when probed and
// otherwise declares, with an operation that does the work. The queries behind them are built
// afresh at each step, so a resolution acts on the cards present then, not on those seen at
// activation.
constexpr Passcode id = 12215894;

static Query cycled(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return deskbot::IsMember(c) && c.IsAbleToDeck() && !c.IsPublic();
  });
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp) && Duel::IsExistingMatchingCard(cycled(call.tp));
  }
  // The player is stored on the chain link, and drop reads it back from there instead of using
  // call.tp.
  Duel::SetTargetPlayer(call.tp);
  return step::Declare(call, CATEGORY_TODECK, CardsFrom(1, PLAYER_0, LOCATION_HAND));
}

static void drop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Player p = Duel::GetChainInfo(0).target_player;
  Group g = step::Select(p, HINTMSG_TODECK, cycled(p), 1, 99);
  if (g.empty()) return;
  Duel::ConfirmCards(p.Opponent(), g);
  Duel::SendtoDeck(g, SEQ_DECKSHUFFLE, REASON_EFFECT);
  Duel::ShuffleDeck(p);
  // Counts only the cards that really reached the Deck: if 3 are chosen and 1 ends up elsewhere, 2
  // are drawn. This must be read before Draw, which is an operation of its own.
  int count =
      Duel::GetOperatedGroup().FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); });
  Duel::BreakEffect();
  Duel::Draw(p, count, REASON_EFFECT);
  Duel::ShuffleHand(p);
}

// Cards in the Spell and Trap Zones skip SpElimFilter; those in the Graveyard or a Monster Zone
// must pass it.
static Group banishable(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE | LOCATION_ONFIELD).Where([](Card c) {
    return deskbot::IsMember(c) && c.IsAbleToRemoveAsCost() && !c.IsCode(id) &&
           (c.IsLocation(LOCATION_SZONE) ||
            aux::SpElimFilter(c, {.faceup = true, .field_anyway = true}));
  }));
}

static bool tdcost(const Call& call) {
  Group pool = banishable(call);
  // dncheck wants nine different names, so a pool of 10 cards sharing 8 names cannot pay.
  Pick nine = {.min = 9, .max = 9, .check = aux::dncheck, .hint = HINTMSG_REMOVE};
  if (call.IsProbe()) return aux::CanSelectGroup(pool, nine);
  Duel::Remove(aux::SelectUnselectGroup(call.tp, pool, nine), POS_FACEUP, REASON_COST);
  return true;
}

static Query shuffled(const Call& call) {
  return Own(call.Opponent(), LOCATION_HAND | LOCATION_ONFIELD | LOCATION_GRAVE)
      .Where(&Card::IsAbleToDeck);
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(shuffled(call));
  return step::Declare(call, CATEGORY_TODECK, TheCards(Duel::GetMatchingGroup(shuffled(call))));
}

static void tdop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Duel::SendtoDeck(Duel::GetMatchingGroup(shuffled(call)), SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  aux::AddStatChange(c, LOCATION_FZONE, Side::Both, deskbot::IsMember, 500, 500);

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  // No count limit here: the cost alone bounds how often this can be used.
  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetCost(tdcost)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DESKBOT}};
}

}  // namespace c12215894
