// During your Battle Phase, while a monster of this name that you control can attack, your monsters
// of other names cannot. Can attack each monster the opponent controls once.
#include "card_script.h"

namespace c15894048 {

constexpr Passcode id = 15894048;

static bool has_attack_left(Card c) {
  if (!c.IsFaceup() || !c.IsCode(id) || !c.CanAttack()) return false;
  auto [monsters, direct] = c.GetAttackableTarget();
  return direct || !monsters.empty();
}

static bool condition(Effect e) {
  Query monsters = Own(e.GetHandlerPlayer(), LOCATION_MZONE);
  return Duel::IsBattlePhase() && Duel::IsExistingMatchingCard(monsters.Where(has_attack_left));
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(condition)
      .SetTarget([](Effect, Card monster) { return !monster.IsCode(id); })
      .Register();

  SingleEffect(c, EFFECT_ATTACK_ALL).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c15894048
