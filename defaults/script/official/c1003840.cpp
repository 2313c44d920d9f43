// Once per turn: you can Tribute 1 Tuner; Special Summon from your Deck 1 Synchron monster whose
// Level differs from the Tributed monster's. Once per turn, if you Special Summon a Synchro monster
// from your Extra Deck during your opponent's turn: target 1 card on the field; shuffle it into the
// Deck.
#include "families/synchron.h"

namespace c1003840 {

constexpr Passcode id = 1003840;

static Query summoned(const Call& call, int level) {
  return Own(call.tp, LOCATION_DECK).Where([level, summonable = step::Summonable(call)](Card c) {
    return synchron::Is(c) && !c.IsLevel(level) && summonable(c);
  });
}

static bool spcost(const Call& call) {
  Call asked = call;
  auto tuner = [asked](Card c) {
    int level = c.GetLevel();
    return c.IsType(TYPE_TUNER) && level > 0 &&
           Duel::IsExistingMatchingCard(summoned(asked, level));
  };
  return synchron::PayZoneFreeingTribute(call, tuner,
                                         [e = call.e](Card c) { e.SetLabel(c.GetLevel()); });
}

static bool sptg(const Call& call) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call) || !step::HasRoom(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call, call.e.GetLabel()));
  if (card) Duel::SpecialSummon(card, call.tp);
}

static bool tdcon(const Call& call) {
  Card first = call.eg.GetFirst();
  return Duel::GetTurnPlayer() != call.tp && first.IsPreviousLocation(LOCATION_EXTRA) &&
         first.IsPreviousControler(call.tp) && first.IsSynchroMonster();
}

static bool tdtg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsAbleToDeck);
  if (call.chkc) return cards.Matches(call.chkc);
  if (call.IsProbe()) return static_cast<bool>(step::RelatedSelf(call));
  Group target = step::Target(call.tp, HINTMSG_TODECK, cards);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(target));
  return true;
}

static void tdop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) {
    Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SYNCHRON}};
}

}  // namespace c1003840
