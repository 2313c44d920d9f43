// Trap cards that target this card are negated and destroyed, and so are Trap effects that target
// it. While this card attacks, the opponent cannot activate Spell or Trap cards. At the end of the
// Damage Step, if this card attacked: target 1 Spell or Trap the opponent controls; destroy it.
#include "families/ancient_gear.h"

namespace c1953925 {

constexpr Passcode id = 1953925;

static void negop(const Call& call) {
  step::NegateTargetingAndDestroy(call, [](Effect re) { return re.GetHandler().IsTrap(); });
}

// This card attacked in this Damage Step: back on the field after it left, it is a new card that
// did not, though the battle still names it.
static bool descon(const Call& call) { return step::BattlingAttacker() == call.Handler(); }

static bool destg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
  if (call.IsProbe()) return !call.chkc || cards.Matches(call.chkc);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, cards);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  return true;
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_SZONE)
      .SetTarget(aux::HoldsHandlerAsTarget(&Card::IsTrap))
      .RegisterWithClones({EFFECT_SELF_DESTROY});

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING).SetOperation(negop).Register();

  ancient_gear::AddAttackLock(c, ancient_gear::IsSpellTrapCard);

  ForcedTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1953925
