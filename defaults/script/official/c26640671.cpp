// Once per turn: target 1 face-up Insect monster you control. At the end of each Battle Phase,
// the opponent's monsters in Attack Position that battled one of those Insects this turn are
// changed to Defense Position, and they cannot change their battle positions.
#include "card_script.h"

namespace c26640671 {

constexpr Passcode id = 26640671;
constexpr Passcode kLocked = id + 1;

static bool target(const Call& call) {
  Card c = call.Handler();
  return step::TargetAndDeclare(
      call, CATEGORY_NONE, HINTMSG_EQUIP, Own(call.tp, LOCATION_MZONE).Where([c](Card m) {
        return m.IsFaceup() && m.IsRace(RACE_INSECT) && !c.IsHasCardTarget(m);
      }));
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::FaceupTarget(call);
  if (c && tc) c.SetCardTarget(tc);
}

static void battled(const Call& call) {
  Card c = call.Handler();
  Card attacker = Duel::GetAttacker(), defender = Duel::GetAttackTarget();
  if (!defender) return;
  if (defender.IsControler(call.Opponent()) && c.IsHasCardTarget(attacker)) {
    defender.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  } else if (attacker.IsControler(call.Opponent()) && c.IsHasCardTarget(defender)) {
    attacker.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  }
}

static void lock(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.HasFlagEffect(id) && m.IsAttackPos();
  }));
  Duel::ChangePosition(monsters, POS_FACEUP_DEFENSE);
  for (Card monster : monsters) monster.RegisterFlagEffect(kLocked, RESET_EVENT | RESETS_STANDARD);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_BATTLED).SetOperation(battled).Register();

  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetCountLimit(1)
      .SetOperation(lock)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_CHANGE_POSITION)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget([](Effect, Card m) { return m.HasFlagEffect(kLocked); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26640671
