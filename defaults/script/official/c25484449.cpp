// When a Wind-Up monster is Normal or Special Summoned to your field: you can Special Summon this
// card from your hand. Once per turn: you can increase or decrease this card's Level by 1 until the
// end of this turn.
#include "families/wind_up.h"

namespace c25484449 {

constexpr Passcode id = 25484449;

static bool spcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return wind_up::IsFaceupMonster(c) && c.IsControler(tp); });
}

static bool lvtg(const Call& call) {
  if (call.IsProbe()) return true;
  int option = Duel::SelectOption(call.tp, {aux::Stringid(id, 2), aux::Stringid(id, 3)});
  call.e.SetLabel(option);
  return true;
}

static void lvop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_LEVEL, call.e.GetLabel() == 0 ? 1 : -1, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCondition(spcon)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WIND_UP}};
}

}  // namespace c25484449
