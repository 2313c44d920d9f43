// While this card is a Continuous Trap, Level 5 or higher Centur-Ion monsters you control cannot be
// destroyed by card effects. If this card is Normal or Special Summoned: you can add 1 Centur-Ion
// card, other than a card of this name, from your Deck to your hand; you cannot Special Summon
// cards of this name for the rest of this turn. During the Main Phase, while this card is a
// Continuous Trap: you can Special Summon it. Each once per turn by name.
#include "card_script.h"
#include "families/centur_ion.h"

namespace c15005145 {

constexpr Passcode id = 15005145;

static bool protected_monster(Effect, Card c) {
  return c.IsLevelAbove(5) && centur_ion::IsCenturIon(c);
}

static bool thfilter(Card c) { return centur_ion::IsCenturIon(c) && !c.IsCode(id); }

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where(thfilter).Where(&Card::IsAbleToHand));
  step::LockSpecialSummons(
      call, [](Card c) { return c.IsCode(id); }, aux::Stringid(id, 2));
}

static bool spcon(const Call& call) {
  return Duel::IsMainPhase() && call.Handler().IsContinuousTrap();
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsContinuousTrap(); })
      .SetTarget(protected_monster)
      .SetValue(1)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .SetOperation(thop)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_CENTUR_ION}};
}

}  // namespace c15005145
