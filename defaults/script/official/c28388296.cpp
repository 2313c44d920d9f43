// All Scrap monsters on the field gain 200 ATK and DEF. Once per turn, if a face-up Scrap monster
// is destroyed by a card effect and sent to the Graveyard: you can Special Summon 1 Scrap card from
// your Deck.
#include "card_script.h"

namespace c28388296 {

constexpr Passcode id = 28388296;

static bool scrap(Card c) { return c.IsSetCard(SET_SCRAP); }

static bool spcon(const Call& call) {
  return call.eg.IsExists([](Card c) {
    return scrap(c) && c.IsMonsterCard() && c.IsReason(REASON_DESTROY) &&
           c.IsReason(REASON_EFFECT) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousPosition(POS_FACEUP);
  });
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(scrap).Where(step::Summonable(call));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, summoned(call)); }

static void spop(const Call& call) {
  if (!step::RelatedSelf(call) || !step::HasRoom(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
  if (card) Duel::SpecialSummon(card, call.tp);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  aux::AddStatChange(c, LOCATION_FZONE, Side::Both, scrap, 200, 200);

  OptionalTrigger(c, LOCATION_FZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SCRAP}}; }

}  // namespace c28388296
