// You can discard this card, then target 1 face-up Machine or Dragon monster your opponent
// controls: take control of it until the End Phase.
#include "card_script.h"

namespace c24725825 {

constexpr Passcode id = 24725825;

static bool machine_or_dragon(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_MACHINE | RACE_DRAGON);
}

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE)
                       .Where(machine_or_dragon)
                       .Where(&Card::IsControlerCanBeChanged);
  return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, monsters);
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && machine_or_dragon(tc)) Duel::GetControl(tc, call.tp, {.until = PHASE_END, .count = 1});
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfToGraveAsDiscard)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24725825
