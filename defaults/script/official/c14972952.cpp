// While you control a Vaalmonica Link monster, when a monster effect is activated, or a Spell or
// Trap card is activated: negate the activation, and if you do, destroy that card. You can banish
// this card from your Graveyard; shuffle Vaalmonica cards, except a card of this name, from your
// Extra Deck, banishment or Graveyard into the Deck, up to the number of Resonance Counters on
// your field, then you can draw 1 card for every 3 cards shuffled into the Deck. You can use only
// 1 effect of this card's name per turn, and only once that turn.
#include "families/vaalmonica.h"

namespace c14972952 {

constexpr Passcode id = 14972952;
constexpr Location kPlaces = LOCATION_EXTRA | LOCATION_REMOVED | LOCATION_GRAVE;

static bool negcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsLinkMonster() && vaalmonica::Is(c);
         })) &&
         Duel::IsChainNegatable(call.ev) &&
         (call.re.IsMonsterEffect() || call.re.IsHasType(EFFECT_TYPE_ACTIVATE));
}

static Query returned(const Call& call) {
  return Own(call.tp, kPlaces).Where([](Card c) {
    return c.IsFaceup() && vaalmonica::Is(c) && !c.IsCode(id) && c.IsAbleToDeck();
  });
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) {
    return vaalmonica::Counters(call.tp) >= 1 && Duel::IsExistingMatchingCard(returned(call));
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, kPlaces));
  Duel::SetPossibleOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void tdop(const Call& call) {
  int counters = vaalmonica::Counters(call.tp);
  if (counters == 0) return;
  Group picked = step::Select(call.tp, HINTMSG_TODECK, returned(call), 1, counters);
  if (picked.empty()) return;
  Duel::HintSelection(picked);
  if (Duel::SendtoDeck(picked, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  Group moved = Duel::GetOperatedGroup();
  if (moved.IsExists([](Card c) { return c.IsLocation(LOCATION_DECK); })) {
    Duel::ShuffleDeck(call.tp);
  }
  int draws =
      moved.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); }) / 3;
  if (draws > 0 && Duel::IsPlayerCanDraw(call.tp, draws) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    Duel::BreakEffect();
    Duel::Draw(call.tp, draws, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::NegateAndDestroy())
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_VAALMONICA},
          .counter_list = {COUNTER_RESONANCE}};
}

}  // namespace c14972952
