// If you take battle or effect damage while this card is in your Graveyard: you can place it
// face-up in your Spell & Trap Zone as a Continuous Trap. During a Main Phase, while it is a
// Continuous Trap there: you can Tribute 1 HERO monster; Special Summon this card. If this card is
// Special Summoned from the Spell & Trap Zone: you can Special Summon 1 Level 4 or lower Vision
// HERO monster from your Deck. You can use each effect of this card's name only once per turn.
#include "families/hero.h"

namespace c22865492 {

constexpr Passcode id = 22865492;

static bool placecon(const Call& call) {
  return call.ep == call.tp && (call.r & (REASON_BATTLE | REASON_EFFECT));
}

static bool placetg(const Call& call) {
  if (call.IsProbe()) return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0;
  return step::DeclareSelf(call, CATEGORY_LEAVE_GRAVE, PLAYER_0);
}

static void placeop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !Duel::MoveToField(c, call.tp, {.to = call.tp, .location = LOCATION_SZONE})) return;
  SingleEffect(c, EFFECT_CHANGE_TYPE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(TYPE_TRAP | TYPE_CONTINUOUS)
      .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET))
      .Register();
}

static bool spcon(const Call& call) {
  return Duel::IsMainPhase() && call.Handler().IsContinuousTrap();
}

static bool spcost(const Call& call) {
  return aux::PayWithTributes(call, {.filter = [tp = call.tp](Card m) {
                                return m.IsSetCard(SET_HERO) && Duel::GetMZoneCount(tp, m) > 0;
                              }});
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(placecon)
      .SetTarget(placetg)
      .SetOperation(placeop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation([](const Call& call) { step::SummonSelf(call); })
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(
          [](const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_SZONE); })
      .Does(action::Summon(Yours(LOCATION_DECK, hero::LowLevel(SET_VISION_HERO)), {},
                           action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HERO, SET_VISION_HERO}};
}

}  // namespace c22865492
