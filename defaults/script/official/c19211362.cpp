// You can target 1 face-up banished monster of yours, except one of this card's name; Special
// Summon this card from your hand, and if you do, shuffle that monster into the Deck. You can add 1
// Nemeses monster of another name from your Deck to your hand. You can use each effect of this
// card's name only once per turn.
#include "card_script.h"

namespace c19211362 {

constexpr Passcode id = 19211362;

static bool tdfilter(Card c) {
  return c.IsFaceup() && c.IsMonster() && !c.IsCode(id) && c.IsAbleToDeck();
}

static bool sptg(const Call& call) {
  Query banished = Own(call.tp, LOCATION_REMOVED).Where(tdfilter);
  if (call.chkc) return step::CanTarget(call, banished);
  if (call.IsProbe()) {
    return step::CanTarget(call, banished) && step::CanSummonSelf(call);
  }
  Group g = step::Target(call.tp, HINTMSG_TODECK, banished);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(g));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = call.Handler(), .count = 1, .param = LOCATION_HAND});
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool thfilter(Card c) { return c.IsSetCard(SET_NEMESES) && c.IsMonster() && !c.IsCode(id); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .Does(action::Search(
          [](const Call& call) { return Own(call.tp, LOCATION_DECK).Where(thfilter); }))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_NEMESES}};
}

}  // namespace c19211362
