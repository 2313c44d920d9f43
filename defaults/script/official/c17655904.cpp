// If you control the listed Dragon: destroy all monsters your opponent controls. Monsters of that
// name cannot attack the turn you activate this card.
#include "card_script.h"

namespace c17655904 {

constexpr Passcode id = 17655904;

static bool is_dragon(Card c) { return c.IsCode(CARD_BLUEEYES_W_DRAGON); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_ONFIELD).Where(aux::FaceupFilter(is_dragon)));
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_ATTACK) == 0;
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_OATH | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::TargetBoolFunction(is_dragon))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCondition(condition)
      .SetCost(cost)
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE)))
      .Register();
  Duel::AddCustomActivityCounter(id, ACTIVITY_ATTACK,
                                 [](Card attacker) { return !is_dragon(attacker); });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_BLUEEYES_W_DRAGON}};
}

}  // namespace c17655904
