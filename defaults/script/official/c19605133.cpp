// If you Synchro Summon a Naturia monster while this card is in your Graveyard: you can Special
// Summon this card. You can Tribute this card, then target 1 face-up Naturia monster you control;
// it gains 1000 ATK until the end of this turn.
#include "families/naturia.h"

namespace c19605133 {

constexpr Passcode id = 19605133;

static bool spcon(const Call& call) {
  Card first = call.eg.GetFirst();
  return first && naturia::Is(first) && first.IsSynchroSummoned() && first.IsSummonPlayer(call.tp);
}

static Query boosted(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(naturia::IsFaceupMonster);
}

static bool atkcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsReleasable() && Duel::IsExistingTarget(boosted(call).Except(c));
  }
  Duel::Release(c, REASON_COST);
  return true;
}

static bool atktg(const Call& call) {
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, boosted(call));
  step::Target(call.tp, HINTMSG_ATKDEF, boosted(call));
  return true;
}

static void atkop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 1000, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::Replaceable(atkcost))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c19605133
