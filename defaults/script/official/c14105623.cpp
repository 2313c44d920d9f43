// Pendulum Zone: if a face-up Odd-Eyes card you control is destroyed by battle or card effect: you
// can Special Summon 1 Odd-Eyes card from your hand, Deck or Graveyard (once per turn by name).
#include "families/odd_eyes.h"

namespace c14105623 {

constexpr Passcode id = 14105623;

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card d) {
    return d.IsReason(REASON_BATTLE | REASON_EFFECT) && d.IsPreviousSetCard(SET_ODD_EYES) &&
           d.IsPreviousControler(tp) && d.IsPreviousLocation(LOCATION_ONFIELD) &&
           d.IsPreviousPosition(POS_FACEUP);
  });
}

static Query summoned(const Call& call) {
  return step::GraveGuarded(
      call, Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where(odd_eyes::Is));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, summoned(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp) || !step::RelatedSelf(call)) return;
  step::SummonOne(call, summoned(call));
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  OptionalTrigger(c, LOCATION_PZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ODD_EYES}};
}

}  // namespace c14105623
