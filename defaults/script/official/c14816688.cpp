// If you control no monsters: target 1 monster in your Graveyard; Special Summon it with its
// effects negated, and banish it during the End Phase. You can banish this card from your
// Graveyard, then target 1 card you control: shuffle it into the Deck, draw 1 card, and during the
// End Phase of this turn banish 1 card from your hand. You can use this effect of this card's name
// only once per turn.
#include "card_script.h"

namespace c14816688 {

constexpr Passcode id = 14816688;

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static bool sptg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where(step::Summonable(call));
  if (call.IsProbe()) return step::CanTargetWithRoom(call, monsters);
  Group chosen = step::Target(call.tp, HINTMSG_SPSUMMON, monsters);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(chosen, call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_MZONE));
  return true;
}

static void banish(const Group& cards, const Call&) {
  Duel::Remove(cards, POS_FACEUP, REASON_EFFECT);
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp)) {
    tc.NegateEffects(call.Handler());
    aux::DelayedOperation(tc, call,
                          {.phase = PHASE_END,
                           .flag = id,
                           .operation = banish,
                           .hint = aux::Stringid(id, 2),
                           .description = aux::Stringid(id, 3)});
  }
  Duel::SpecialSummonComplete();
}

static bool tdtg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToDeck);
  if (call.IsProbe()) {
    return step::CanTarget(call, cards) && (call.chkc || Duel::IsPlayerCanDraw(call.tp, 1));
  }
  Group chosen = step::Target(call.tp, HINTMSG_TODECK, cards);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(chosen, call.tp));
  Duel::SetOperationInfo(CATEGORY_DRAW, {.player = call.tp, .param = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void banish_from_hand(const Call& call) {
  Card card =
      step::SelectOne(call.tp, HINTMSG_REMOVE,
                      Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsAbleToRemove(); }));
  if (card) Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
}

static void tdop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) > 0 &&
      tc.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    if (tc.IsLocation(LOCATION_DECK) && tc.IsControler(call.tp)) Duel::ShuffleDeck(call.tp);
    Duel::BreakEffect();
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 4))
      .SetCountLimit(1)
      .SetOperation(banish_from_hand)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14816688
