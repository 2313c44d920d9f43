// If you control an Illusion or Spellcaster monster, choose one: this turn your Illusion and
// Spellcaster monsters cannot be destroyed by battle; or, in the opponent's turn, target a face-up
// monster they control and take control of it until the End Phase; or, when an opponent's monster
// declares an attack, target another face-up monster they control and make the attacker battle it.
#include "card_script.h"

namespace c23446369 {

constexpr Passcode id = 23446369;

enum Option { kProtect = 1, kTakeControl, kRedirect };

static bool is_caster(Card c) { return c.IsRace(RACE_ILLUSION | RACE_SPELLCASTER); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(is_caster)));
}

static bool target(const Call& call) {
  Card attacker = Duel::GetAttacker();
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  Query takable = monsters.Where(&Card::IsControlerCanBeChanged);
  Query bystanders = monsters.Except(attacker);
  if (call.chkc) {
    int option = call.e.GetLabel();
    return (option == kTakeControl && takable.Matches(call.chkc)) ||
           (option == kRedirect && bystanders.Matches(call.chkc));
  }
  bool can_protect = !Duel::HasFlagEffect(call.tp, id);
  bool can_take = Duel::IsTurnPlayer(call.Opponent()) && Duel::IsExistingTarget(takable);
  // The battle's records still name an attacker that an earlier link's cost moved on, which no
  // longer attacks.
  bool can_redirect = Duel::CheckEvent(EVENT_ATTACK_ANNOUNCE) && attacker &&
                      attacker.IsRelateToBattle() && attacker.IsControler(call.Opponent()) &&
                      Duel::IsExistingTarget(bystanders);
  if (call.IsProbe()) return can_protect || can_take || can_redirect;
  int option = Duel::SelectEffect(call.tp, {{can_protect, aux::Stringid(id, 1)},
                                            {can_take, aux::Stringid(id, 2)},
                                            {can_redirect, aux::Stringid(id, 3)}});
  call.e.SetLabel(option)
      .SetCategory(option == kTakeControl ? CATEGORY_CONTROL : CATEGORY_NONE)
      .SetProperty(option == kProtect ? EFFECT_FLAG_NONE : EFFECT_FLAG_CARD_TARGET);
  if (option == kTakeControl) {
    step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, takable);
  } else if (option == kRedirect) {
    step::Target(call.tp, HINTMSG_FACEUP, bystanders);
  }
  return true;
}

static void protect(const Call& call) {
  if (Duel::HasFlagEffect(call.tp, id)) return;
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  FieldEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(is_caster))
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void take_control(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::GetControl(tc, call.tp, {.until = PHASE_END});
}

// An attacker that changed sides while the link waited has left the attack, though it stays where
// the battle found it: it battles nothing.
static void redirect(const Call& call) {
  Card tc = step::RelatedTarget(call);
  Card attacker = Duel::GetAttacker();
  if (tc && attacker && attacker.CanAttack() && attacker.IsRelateToBattle() &&
      attacker.IsControler(call.Opponent()) && !attacker.IsImmuneToEffect(call.e)) {
    Duel::CalculateDamage(attacker, tc);
  }
}

static void activate(const Call& call) {
  switch (call.e.GetLabel()) {
    case kProtect:
      return protect(call);
    case kTakeControl:
      return take_control(call);
    case kRedirect:
      return redirect(call);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23446369
