// During either player's Main Phase, once per turn by name: you can destroy 1 other FIRE card in
// your hand or face-up in your Monster Zone, and if you do, Special Summon this card from your
// hand. If this card is destroyed and sent to the Graveyard: you can Special Summon 1 "Fire King"
// monster from your hand or Graveyard, except one of this name, then you can destroy 1 card on the
// field. Once per turn by name.
#include "families/fire_king.h"

namespace c2526224 {

constexpr Passcode id = 2526224;

static bool spcon() { return Duel::IsMainPhase(); }

// A FIRE card whose leaving would still leave you a Main Monster Zone for this one.
static Query fire_cards(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_HAND).Where([tp = call.tp](Card c) {
    return c.IsAttribute(ATTRIBUTE_FIRE) && (c.IsFaceup() || c.IsLocation(LOCATION_HAND)) &&
           Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(fire_cards(call).Except(c)) && step::Summonable(call)(c);
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c, call.tp));
  return true;
}

static void spop(const Call& call) {
  Query pool = fire_cards(call);
  if (step::RelatedSelf(call)) pool = pool.Except(call.Handler());
  Card fire = step::SelectOne(call.tp, HINTMSG_DESTROY, pool);
  if (!fire || Duel::Destroy(fire, REASON_EFFECT) == 0) return;
  if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp);
}

static bool revcon(const Call& call) { return call.Handler().IsReason(REASON_DESTROY); }

static Query fire_kings(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
      .Where([](Card c) { return c.IsSetCard(SET_FIRE_KING) && !c.IsCode(id); })
      .Where(step::Summonable(call));
}

static bool revtg(const Call& call) {
  if (call.IsProbe())
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(fire_kings(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.tp, LOCATION_ONFIELD));
  return true;
}

static void revop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card king =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, fire_kings(call)));
  if (!king || Duel::SpecialSummon(king, call.tp) == 0) return;
  Group field = Duel::GetMatchingGroup(Both(LOCATION_ONFIELD));
  if (field.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Card doomed = step::SelectOne(call.tp, HINTMSG_DESTROY, field);
  Duel::HintSelection(doomed);
  Duel::BreakEffect();
  Duel::Destroy(doomed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(revcon)
      .SetTarget(revtg)
      .SetOperation(revop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_FIRE_KING}};
}

}  // namespace c2526224
