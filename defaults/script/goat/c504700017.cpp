// Target 1 face-up Machine you control: it gains 500 ATK. The Spell Cards that already target it
// are negated; if there are none, the first Spell effect that targets it is negated. When that
// monster leaves the field, destroy this card.
#include "families/goat.h"

namespace c504700017 {

// Links itself to one face-up Machine and gives it 500 ATK through a field effect filtered by that
// link. On resolution, operation takes one of two paths: a continuous negation of the Spells
// already targeting the monster or, if it finds none, a watcher that negates one later Spell
// effect. The conditions that run afterwards find the monster through this card's first card
// target, and a last watcher destroys this card when that monster leaves the field.
constexpr Passcode id = 504700017;

static bool condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

static bool filter(Card c) { return c.IsFaceup() && c.IsRace(RACE_MACHINE); }

static bool tfilter1(Card c, Card linked) { return c.IsSpell() && c.IsHasCardTarget(linked); }

static bool discon(Effect e) { return e.GetHandler().GetCardTargetCount() > 0; }

// The Spells that targeted the monster when this card resolved, and no later one.
static bool distg(Effect e, Card c) {
  // The label is the highest field ID among the Spells found at resolution. With IDs 12 and 30 it
  // is 30, so a Spell with ID 41 that targets the monster later is not negated. The discon
  // condition ensures that there is a linked monster to compare with.
  return c.GetFieldID() <= e.GetLabel() && tfilter1(c, e.GetHandler().GetFirstCardTarget());
}

static bool discon2(const Call& call) {
  Card linked = call.Handler().GetFirstCardTarget();
  if (!linked || !call.re.IsActiveType(TYPE_SPELL) ||
      !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) {
    return false;
  }
  return Duel::GetChainInfo(call.ev).target_cards.IsContains(linked);
}

static void disop2(const Call& call) {
  Duel::NegateEffect(call.ev);
  // Resetting itself makes the watcher work once; otherwise it would negate each later Spell
  // effect that targets the monster.
  call.e.Reset();
}

static void operation(const Call& call) {
  Card c = call.Handler();
  Card tc = Duel::GetFirstTarget();
  // The filter is applied again because the monster may have been turned face-down or changed race
  // since it was targeted.
  if (!c.IsRelateToEffect(call.e) || !tc || !filter(tc) || !tc.IsRelateToEffect(call.e)) return;
  Group spells =
      Duel::GetMatchingGroup(Both(LOCATION_SZONE).Where([tc](Card s) { return tfilter1(s, tc); }));
  if (!spells.empty()) {
    Effect negation = FieldEffect(c, LOCATION_SZONE, EFFECT_DISABLE)
                          .SetTargetRange(LOCATION_SZONE, LOCATION_SZONE)
                          .SetLabel(spells.GetMaxGroup(&Card::GetFieldID).value)
                          .SetCondition(discon)
                          .SetTarget(distg)
                          .SetReset(RESET_EVENT | RESETS_STANDARD);
    c.RegisterEffect(negation, true);
    return;
  }
  Effect shield = Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVING)
                      .SetCondition(discon2)
                      .SetOperation(disop2)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
  c.RegisterEffect(shield, true);
}

static bool descon2(const Call& call) {
  Card linked = call.Handler().GetFirstCardTarget();
  return linked && call.eg.IsContains(linked);
}

static void desop2(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(c, {.side = Side::You, .filter = filter, .operation = operation})
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_DAMAGE_CAL)
      .SetHintTiming(TIMING_NONE, TIMING_DAMAGE_STEP)
      .SetCondition(condition);

  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::PersistentTargetFilter)
      .SetValue(500)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_LEAVE_FIELD)
      .SetCondition(descon2)
      .SetOperation(desop2)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700017
