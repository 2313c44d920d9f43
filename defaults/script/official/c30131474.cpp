// During each Standby Phase, if you control a face-up Borrel Link Monster: you can target 1 Rokket
// monster in your Graveyard; Special Summon it, and destroy it during the End Phase. You can only
// use this effect of this card's name once per turn.
#include "families/rokket.h"

namespace c30131474 {

constexpr Passcode id = 30131474;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_BORREL) && c.IsLinkMonster();
  }));
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  tc.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  rokket::DestroyInEndPhase(call.Handler(), call.tp, tc, id);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, rokket::IsMonster)))
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BORREL, SET_ROKKET}};
}

}  // namespace c30131474
