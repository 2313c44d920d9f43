// Target up to 2 other Spells or Traps on the field: destroy them. You cannot conduct your Battle
// Phase the turn you activate this card.
#include "card_script.h"

namespace c23924608 {

constexpr Passcode id = 23924608;

static bool target(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, cards, 1, 2);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE | TIMING_EQUIP)
      .SetCost(Cost::ForgoBattlePhase(aux::Stringid(id, 1)))
      .SetTarget(target)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23924608
