// Once per turn, during your Standby Phase: you can pay 700 Life Points, then target 1 face-up
// Machine or Warrior monster you control; switch its current ATK and DEF until the end of the next
// turn, while this card stays face-up in the Spell & Trap Zone.
#include "card_script.h"

namespace c504700014 {

constexpr Passcode id = 504700014;

static bool condition(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool machine_or_warrior(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_MACHINE | RACE_WARRIOR) && c.IsDefenseAbove(0);
}

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(machine_or_warrior);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

// The swap lasts while this card stays in the Spell & Trap Zone, and applies while it is not
// negated.
static bool while_in_place(Effect e) {
  Card owner = e.GetOwner();
  if (!owner.IsLocation(LOCATION_SZONE)) {
    e.Reset();
    return false;
  }
  return !owner.IsDisabled();
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  int attack = tc.GetAttack();
  int defense = tc.GetDefense();
  constexpr ResetFlags kReset = RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_END;
  Effect swapped = SingleEffect(c, EFFECT_SET_ATTACK_FINAL)
                       .SetValue(defense)
                       .SetCondition(while_in_place)
                       .SetReset(kReset, 2)
                       .RegisterOn(tc);
  swapped.Clone().SetCode(EFFECT_SET_DEFENSE_FINAL).SetValue(attack).RegisterOn(tc);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(Cost::PayLP(700))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700014
