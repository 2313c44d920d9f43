// Equip only to a monster you control. It loses 500 ATK and DEF, and the opponent's monsters can
// attack only that monster.
#include "card_script.h"

namespace c20436034 {

constexpr Passcode id = 20436034;

static bool is_yours(Effect e, Card monster) { return monster.IsControler(e.GetHandlerPlayer()); }

static bool is_equipped(Effect e) { return static_cast<bool>(e.GetHandler().GetEquipTarget()); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, {.side = Side::You, .limit = is_yours});
  aux::AddEquipStatChange(c, -500, -500);
  EquipEffect(c, EFFECT_ONLY_BE_ATTACKED).Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_ONLY_ATTACK_MONSTER)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(is_equipped)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20436034
