// Equip only to a monster you control that is not unaffected by this card. It loses 500 ATK and
// DEF, your opponent's monsters can attack only it, and it is the only monster they can attack.
#include "card_script.h"

namespace c504700030 {

constexpr Passcode id = 504700030;

static bool eqlimit(Effect e, Card monster) {
  Card equipped = e.GetHandler().GetEquipTarget();
  return monster.IsControler(e.GetHandlerPlayer()) && (!equipped || !equipped.IsImmuneToEffect(e));
}

static bool is_equipped(Effect e) { return static_cast<bool>(e.GetHandler().GetEquipTarget()); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, {.side = Side::You, .limit = eqlimit});
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(-500)
      .Register()
      .Clone()
      .SetCode(EFFECT_UPDATE_DEFENSE)
      .Register();
  EquipEffect(c, EFFECT_ONLY_BE_ATTACKED).Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_ONLY_ATTACK_MONSTER)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(is_equipped)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700030
