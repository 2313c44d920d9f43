// Once per turn, this card is not destroyed by the opponent's effect. Once in each of the
// opponent's Battle Phases: discard 1 card; your other monsters cannot be attacked this turn, and
// this card gains half their total ATK, then gets 1 counter. When this card with a counter is
// destroyed by battle: destroy all your monsters.
#include "card_script.h"

namespace c12501230 {

// Gives a Synchro Monster limited protection, a quick effect for the opponent's Battle Phase and a
// trigger for its own destruction by battle. The counter placed by the quick effect is what arms
// the trigger, but counters are gone once the card has left the field. A recorder effect therefore
// saves their number just beforehand, and the trigger's condition reads it from that effect's
// label.
constexpr Passcode id = 12501230;
constexpr CounterKind kCounter{0x20e};

// Destruction by battle, or by its controller's own effects, fails this test and so leaves the
// turn's one protection unspent.
static bool indval(Effect e, Effect, Reason reason, Player by) {
  return (reason & REASON_EFFECT) && by == e.GetHandlerPlayer().Opponent();
}

static bool atkcon(const Call& call) {
  return Duel::IsBattlePhase(call.Opponent()) && aux::StatChangeDamageStepCondition();
}

static bool atkcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    // The flag sits on this card and resets at the end of the Battle Phase or when the card
    // leaves, so the limit holds per copy, not by name.
    return !c.HasFlagEffect(id) && c.IsCanAddCounter(kCounter, 1) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(&Card::IsDiscardable));
  }
  Duel::DiscardHand(call.tp, &Card::IsDiscardable, 1, 1, REASON_COST | REASON_DISCARD);
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE);
  return true;
}

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup).Except(call.Handler());
}

static bool atktg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(partners(call));
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  // Applied before the ATK gain and whatever its outcome, so it stands even if the total is 0. It
  // also covers face-down monsters, which partners() leaves out.
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect e, Card monster) { return monster != e.GetHandler(); })
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .Register();
  int total = Duel::GetMatchingGroup(partners(call)).GetSum(&Card::GetAttack);
  // Integer division rounds down: 2500 and 1301 total 3801 and give 1900. The counter follows only
  // if ATK really rose.
  if (total > 0 && c.UpdateAttack(total / 2) > 0 && c.IsCanAddCounter(kCounter, 1)) {
    Duel::BreakEffect();
    c.AddCounter(kCounter, 1);
  }
}

static void record_counters(const Call& call) {
  call.e.SetLabel(call.Handler().GetCounter(kCounter));
}

static bool descon(const Call& call) { return call.e.GetLabelObject<Effect>().GetLabel() > 0; }

static bool destg(const Call& call) {
  return step::Declare(call, CATEGORY_DESTROY,
                       TheCards(Duel::GetFieldGroup(call.tp, LOCATION_MZONE)));
}

// Reads the field anew at resolution, so monsters that arrived after activation are destroyed too.
static void desop(const Call& call) {
  Duel::Destroy(Duel::GetFieldGroup(call.tp, LOCATION_MZONE), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);
  c.EnableCounterPermit(kCounter);

  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(1)
      .SetValue(indval)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_COUNTER)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_BATTLE_START | TIMING_BATTLE_END | TIMING_DAMAGE_STEP)
      .SetCondition(atkcon)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  // Must be registered before the trigger, which takes it as label object.
  Effect recorder = Watcher(c, EVENT_LEAVE_FIELD_P)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                        .SetOperation(record_counters)
                        .Register();
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetLabelObject(recorder)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12501230
