// When this card is activated: you can add 1 Recipe card from your Deck or Graveyard to your hand.
// You can only activate 1 card of this name per turn. Once per turn: you can show 1 Ritual Monster
// in your hand and place it at the bottom of the Deck; draw 1 card. Once per turn, during your End
// Phase: you can target 2 cards in your Graveyard, including a Recipe card; place them at the
// bottom of the Deck in any order, then draw 1 card.
#include "families/nouvelles.h"

namespace c15388353 {

constexpr Passcode id = 15388353;

static bool IsRecipe(Card c) { return c.IsSetCard(SET_RECIPE); }

static void activate(const Call& call) {
  Query recipes = Own(call.tp, LOCATION_DECK | LOCATION_GRAVE)
                      .Where([](Card c) { return IsRecipe(c) && c.IsAbleToHand(); })
                      .Where(aux::NecroValleyFilter());
  step::OfferToHand(call.tp, aux::Stringid(id, 0), recipes);
}

static bool drcost(const Call& call) {
  Query rituals = Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return c.IsRitualMonster() && c.IsAbleToDeckAsCost();
  });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(rituals);
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, rituals);
  Duel::ConfirmCards(call.Opponent(), card);
  Duel::SendtoDeck(card, SEQ_DECKBOTTOM, REASON_COST);
  return true;
}

static bool tdcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static const Pick& recycle_pick() {
  static const Pick pick = {.min = 2,
                            .check = [](const Group& g) { return g.IsExists(IsRecipe); },
                            .hint = HINTMSG_TODECK};
  return pick;
}

static bool tdtg(const Call& call) {
  if (call.chkc) return false;
  Group pool = Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([e = call.e](Card c) {
    return c.IsAbleToDeck() && c.IsCanBeEffectTarget(e);
  }));
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) && pool.size() >= 2 &&
           aux::CanSelectGroup(pool, recycle_pick());
  }
  Group targets = aux::SelectUnselectGroup(call.tp, pool, recycle_pick());
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  if (Duel::SendtoDeck(targets, SEQ_DECKBOTTOM, REASON_EFFECT) == 0) return;
  Group moved = Duel::GetOperatedGroup();
  if (!moved.IsExists([](Card c) { return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); })) return;
  int in_deck = moved.Filter([](Card c) { return c.IsLocation(LOCATION_DECK); }).size();
  if (in_deck > 1) Duel::SortDeckbottom(call.tp, call.tp, in_deck);
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(drcost)
      .Does(action::Draw(1))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)  // the draw goes with the link, untargeted
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RECIPE}};
}

}  // namespace c15388353
