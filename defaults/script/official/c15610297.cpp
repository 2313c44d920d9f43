// Cannot be destroyed by battle. At the end of the Damage Step, if this card battled a face-up
// monster: you can place this card face-up in your Spell & Trap Zone as a Continuous Spell, and if
// you do, place 1 counter on that monster; while it has one, it cannot attack and its effects are
// negated. While this card is a Continuous Spell placed by its own effect: you can Special Summon
// it.
#include "families/cubic.h"

namespace c15610297 {

constexpr Passcode id = 15610297;
constexpr ResetFlags kWhileInSpellZone = RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET);

static bool has_counter(Effect e) { return e.GetHandler().GetCounter(cubic::kCounter) >= 1; }

static bool ctg(const Call& call) {
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  return !call.IsProbe() ||
         (bc && bc.IsFaceup() && bc.IsRelateToBattle() && c.IsLocation(LOCATION_MZONE) &&
          c.IsRelateToBattle() && Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0);
}

static void cop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || c.IsImmuneToEffect(call.e) || !c.IsLocation(LOCATION_MZONE)) {
    return;
  }
  Card bc = c.GetBattleTarget();
  if (!Duel::MoveToField(c, call.tp, {.location = LOCATION_SZONE, .position = POS_FACEUP})) return;
  step::Give(c, c, EFFECT_CHANGE_TYPE, TYPE_SPELL | TYPE_CONTINUOUS, kWhileInSpellZone,
             EFFECT_FLAG_CANNOT_DISABLE);
  c.RegisterFlagEffect(id, kWhileInSpellZone);
  if (!c.IsLocation(LOCATION_SZONE) || !bc || !bc.IsRelateToBattle() || !bc.IsFaceup()) return;
  bc.AddCounter(cubic::kCounter, 1);
  for (Code code : {EFFECT_CANNOT_ATTACK, EFFECT_DISABLE}) {
    SingleEffect(c, code)
        .SetCondition(has_counter)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(bc);
  }
}

static bool spcon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  OptionalTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetTarget(ctg)
      .SetOperation(cop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {cubic::kCounter}};
}

}  // namespace c15610297
