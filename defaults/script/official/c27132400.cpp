// If this card is added to your hand, except by drawing it: you can Special Summon it. If this card
// is Normal or Special Summoned: you can target 1 Altergeist card of another name in your
// Graveyard; Special Summon it in Defense Position, but it cannot activate its effects this turn.
// Each once per turn.
#include "families/altergeist.h"

namespace c27132400 {

constexpr Passcode id = 27132400;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool spcon(const Call& call) { return !call.Handler().IsReason(REASON_DRAW); }

static bool revivable(Card c) { return altergeist::IsMember(c) && !c.IsCode(id); }

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp, kInDefense)) {
    SingleEffect(call.Handler(), EFFECT_CANNOT_TRIGGER)
        .SetDescription(aux::SystemString(3302))
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(tc);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revivable), kInDefense,
                                 action::Declared::kActivatingPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ALTERGEIST}};
}

}  // namespace c27132400
