// Each of your opponent's monsters that declares an attack has its ATK halved while it stays
// face-up on the field. During each of your Standby Phases, pay 2000 Life Points or destroy this
// card.
#include "families/upkeep_and_enforcers.h"

namespace c22359980 {

constexpr Passcode id = 22359980;

// The attacker, when it is the opponent's face-up monster; none otherwise, nor once it has left the
// battle, though the battle's records still name it.
static Group opposing_attacker(Card c) {
  Card attacker = Duel::GetAttacker();
  if (!attacker || !attacker.IsRelateToBattle() || attacker.IsControler(c.GetControler()) ||
      !attacker.IsFaceup() || !attacker.IsLocation(LOCATION_MZONE)) {
    return {};
  }
  return Group(attacker);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  call.e.GetLabelObject<Group>().Clear();
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(opposing_attacker(call.Handler())));
  return true;
}

// Whether this copy, in its life on the field, flagged the monster in the monster's present life:
// the flag holds the field id of the copy that gave it.
static bool flagged_by(Card monster, Card c) {
  std::vector<int> copies = monster.GetFlagEffectLabels(id);
  return std::ranges::find(copies, c.GetRealFieldID()) != copies.end();
}

// Takes in the attacker, when it is the opponent's face-up monster.
static void mark(const Call& call) {
  Group taken = opposing_attacker(call.Handler());
  if (taken.empty()) return;
  Card attacker = taken.GetFirst();
  call.e.GetLabelObject<Group>().AddCard(attacker);
  if (!flagged_by(attacker, call.Handler())) {
    attacker.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD,
                                {.label = call.Handler().GetRealFieldID()});
  }
}

static bool covered(Effect e, Card monster) {
  return flagged_by(monster, e.GetHandler()) && e.GetLabelObject<Group>().IsContains(monster);
}

static int halved(Effect, Card monster) { return Half(monster.GetAttack()); }

static bool can_pay(Player controller) { return Duel::CheckLPCost(controller, 2000); }
static void pay(Player controller) { Duel::PayLPCost(controller, 2000); }

static void initial_effect(Card c) {
  Group attackers;
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_NONE, TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetLabelObject(attackers)
      .SetTarget(target)
      .SetOperation(mark)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetLabelObject(attackers)
      .SetOperation(mark)
      .Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_SET_ATTACK_FINAL)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetLabelObject(attackers)
      .SetTarget(covered)
      .SetValue(halved)
      .Register();
  upkeep_and_enforcers::AddStandbyUpkeep(c, aux::Stringid(id, 0), can_pay, pay);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22359980
