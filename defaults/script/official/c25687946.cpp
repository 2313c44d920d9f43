// You cannot Special Summon monsters the turn you activate this card, except Melffy monsters. Add
// up to 4 Melffy monsters with different names from your Deck to your hand, then, if it is your
// Main Phase, that phase ends and you cannot conduct your Battle Phase this turn. You can banish
// this card from your Graveyard, then target 2 Melffy cards in your Graveyard, except a card of
// this name; add 1 to your hand and place the other on the bottom of the Deck. You can use this
// effect of this card's name only once per turn.
#include "families/melffy.h"

namespace c25687946 {

constexpr Passcode id = 25687946;

static bool counted(Card c) { return c.IsFaceup() && melffy::Is(c); }

static bool not_melffy(Card c) { return !melffy::Is(c); }

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  step::LockSpecialSummons(call, not_melffy, aux::Stringid(id, 2), EFFECT_FLAG_OATH);
  return true;
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return melffy::Is(c) && c.IsMonster() && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call), PLAYER_0);
}

static const Pick& names_pick() {
  static const Pick pick = {.min = 1, .max = 4, .check = aux::dncheck, .hint = HINTMSG_ATOHAND};
  return pick;
}

// Main Phase 1 ends with no Battle Phase to follow; Main Phase 2 simply ends.
static void end_main_phase(Player turn_player, Phase phase, Card c) {
  Duel::SkipPhase(turn_player, phase, RESET_PHASE | PHASE_END);
  if (phase != PHASE_MAIN1) return;
  PlayerEffect(c, EFFECT_CANNOT_BP, Side::You)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(turn_player);
}

static void activate(const Call& call) {
  Group pool = Duel::GetMatchingGroup(searched(call));
  if (pool.empty()) return;
  Group picked = aux::SelectUnselectGroup(call.tp, pool, names_pick());
  if (picked.empty() || step::AddToHandShownIfAny(call.tp, picked) == 0) return;
  if (picked.IsExists([](Card m) { return m.IsLocation(LOCATION_HAND); })) Duel::BreakEffect();
  Player turn_player = Duel::GetTurnPlayer();
  Phase phase = Duel::GetCurrentPhase();
  if (phase == PHASE_MAIN1 || phase == PHASE_MAIN2)
    end_main_phase(turn_player, phase, call.Handler());
}

static Query recycled(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e](Card c) {
    return melffy::Is(c) && !c.IsCode(id) && (c.IsAbleToHand() || c.IsAbleToDeck()) &&
           c.IsCanBeEffectTarget(e);
  });
}

// One of the pair goes to the hand while the other can go to the Deck.
static bool splits(const Group& pair) {
  if (pair.size() != 2) return true;
  Card a = pair[0], b = pair[1];
  return (a.IsAbleToHand() && b.IsAbleToDeck()) || (b.IsAbleToHand() && a.IsAbleToDeck());
}

static const Pick& pair_pick() {
  static const Pick pick = {.min = 2, .check = splits, .hint = aux::Stringid(id, 3)};
  return pick;
}

static bool tdtg(const Call& call) {
  if (call.chkc) return false;
  Group pool = Duel::GetMatchingGroup(recycled(call));
  if (call.IsProbe()) return aux::CanSelectGroup(pool, pair_pick());
  Group pair = aux::SelectUnselectGroup(call.tp, pool, pair_pick());
  Duel::SetTargetCard(pair);
  Duel::SetOperationInfo(CATEGORY_TOHAND, {.cards = pair, .count = 1});
  Duel::SetOperationInfo(CATEGORY_TODECK, {.cards = pair, .count = 1});
  return true;
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.size() != 2) return;
  Group to_hand = targets.Filter([&targets](Card c) {
    return c.IsAbleToHand() && targets.IsExists([c](Card o) { return o != c && o.IsAbleToDeck(); });
  });
  Card hand = step::SelectOne(call.tp, HINTMSG_ATOHAND, to_hand);
  if (!hand) return;
  Duel::HintSelection(hand);
  if (Duel::SendtoHand(hand, REASON_EFFECT) == 0 || !hand.IsLocation(LOCATION_HAND)) return;
  Card other = targets.Filter([hand](Card c) { return c != hand; }).GetFirst();
  Duel::HintSelection(other);
  Duel::SendtoDeck(other, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, counted);

  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MELFFY}};
}

}  // namespace c25687946
