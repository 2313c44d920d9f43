// Target 1 banished card: return it to the Graveyard. If a Trap Card is activated: you can Special
// Summon this card from your Graveyard as a Normal Monster (Aqua, WATER, Level 2, ATK 1200, DEF 0),
// unaffected by monster effects; banish it when it leaves the field.
#include "families/paleozoic.h"

namespace c1154611 {

constexpr Passcode id = 1154611;

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOGRAVE, HINTMSG_TOGRAVE, Both(LOCATION_REMOVED));
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SendtoGrave(tc, REASON_EFFECT | REASON_RETURN);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_STANDBY_PHASE | TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  paleozoic::AddSelfSummon(c, aux::Stringid(id, 0));
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1154611
