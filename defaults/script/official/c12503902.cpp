// Target 1 face-up Machine monster you control: it gains 500 ATK, and the first Spell effect that
// targets it is negated. When that monster leaves the field, destroy this card.
#include "card_script.h"

namespace c12503902 {

// Keeps a continuous link between this card and one Machine monster, and hangs everything else on
// that link. The persistent procedure chooses the target, the field effect gives it ATK, and two
// watchers look it up through GetFirstCardTarget: one negates a Spell effect aimed at it, the
// other destroys this card when it leaves.
constexpr Passcode id = 12503902;

static bool machine(Card c) { return c.IsFaceup() && c.IsRace(RACE_MACHINE); }

static bool negcon(const Call& call) {
  Card linked = call.Handler().GetFirstCardTarget();
  if (!linked || !call.re.IsSpellEffect() || !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) {
    return false;
  }
  // Being a targeting Spell is not enough: the linked monster must be among the targets of the
  // very chain link now resolving.
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return targets.IsContains(linked);
}

static void negop(const Call& call) {
  Duel::NegateEffect(call.ev);
  // Removes the watcher after one use, so later Spell effects that target the monster resolve
  // normally.
  call.e.Reset();
}

static void activate(const Call& call) {
  Card c = call.Handler();
  Card tc = Duel::GetFirstTarget();
  // The target may have been turned face-down or changed Race since activation, so it is tested
  // again.
  if (!c.IsRelateToEffect(call.e) || !tc || !tc.IsRelateToEffect(call.e) || !machine(tc)) return;
  Effect shield = Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVING)
                      .SetCondition(negcon)
                      .SetOperation(negop)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
  c.RegisterEffect(shield, true);
}

static bool descon(const Call& call) {
  Card linked = call.Handler().GetFirstCardTarget();
  return linked && call.eg.IsContains(linked);
}

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(c, {.side = Side::You, .filter = machine, .operation = activate})
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_NONE, TIMING_DAMAGE_STEP)
      .SetCondition([](const Call&) { return aux::StatChangeDamageStepCondition(); });

  // The range spans both sides of the field, so the monster keeps the bonus if its control
  // changes; the filter narrows it to the linked one.
  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::PersistentTargetFilter)
      .SetValue(500)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_LEAVE_FIELD)
      .SetCondition(descon)
      .SetOperation([](const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12503902
