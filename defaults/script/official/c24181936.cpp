// At the start of your Battle Phase: you can target 1 face-up monster you control. This turn, when
// it declares an attack your opponent chooses its target, and during damage calculation it gains
// ATK equal to the base ATK of the monster it battles.
#include "card_script.h"

namespace c24181936 {

constexpr Passcode id = 24181936;

static bool condition(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

// The chosen monster, by the id it holds for as long as it stays where it was chosen.
static bool is_chosen(Effect e, Card c) { return c.GetRealFieldID() == e.GetLabel(); }

static void end_choice(const Call& call) {
  call.e.GetLabelObject<Effect>().Reset();
  call.e.Reset();
}

// Only the declaration of this one attack lets the opponent choose its target.
static void attack_cost(const Call& call) {
  Card attacker = call.c;
  Effect choice = PlayerEffect(attacker, LOCATION_MZONE, EFFECT_PATRICIAN_OF_DARKNESS, Side::You)
                      .SetReset(RESET_EVENT | RESETS_STANDARD)
                      .Register();
  Watcher(attacker, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetLabelObject(choice)
      .SetOperation(end_choice)
      .Register();
  Duel::AttackCostPaid();
}

static bool in_calculation(Effect) {
  return Duel::GetCurrentPhase() == PHASE_DAMAGE_CAL && Duel::GetAttackTarget();
}

static bool is_fighting(Effect e, Card c) {
  return is_chosen(e, c) && (c == Duel::GetAttacker() || c == Duel::GetAttackTarget());
}

static int opponents_base(Effect, Card c) {
  Card other = c == Duel::GetAttacker() ? Duel::GetAttackTarget() : Duel::GetAttacker();
  return other.GetBaseAttack();
}

// What it gives lasts while the card stays face-up: one turned face-down meanwhile gives nothing.
static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc) return;
  int chosen = tc.GetRealFieldID();
  Effect cost = SingleEffect(c, EFFECT_ATTACK_COST).SetOperation(attack_cost);
  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetRange(LOCATION_SZONE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(is_chosen)
      .SetLabel(chosen)
      .SetLabelObject(cost)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(in_calculation)
      .SetTarget(is_fighting)
      .SetValue(opponents_base)
      .SetLabel(chosen)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_BATTLE_START)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24181936
