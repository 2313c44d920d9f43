// Each time a Counter Trap card resolves, Special Summon 1 Token (Fairy/LIGHT/Level 1/ATK 300/DEF
// 300).
#include "card_script.h"

namespace c16946849 {

constexpr Passcode id = 16946849;
// Only the code, 16946849 + 1 = 16946850, reaches CreateToken; the stats are passed just to the
// summon check in condition.
constexpr MonsterData kToken = {.code = id + 1,
                                .attack = 300,
                                .defense = 300,
                                .level = 1,
                                .race = RACE_FAIRY,
                                .attribute = ATTRIBUTE_LIGHT};

static bool condition(const Call& call) {
  Player controller = call.Handler().GetControler();
  // The activate type limits this to a Counter Trap's own activation, not another effect of such a
  // card. Zone space and summon legality are tested here because operation does not test them
  // again.
  return call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsActiveType(TYPE_COUNTER) &&
         Duel::GetLocationCount(controller, LOCATION_MZONE) > 0 &&
         Duel::IsPlayerCanSpecialSummonMonster(controller, kToken);
}

static void operation(const Call& call) {
  Player controller = call.Handler().GetControler();
  Card token = Duel::CreateToken(controller, kToken.code);
  Duel::SpecialSummon(token, controller, {.position = POS_FACEUP});
}

static void initial_effect(Card c) {
  Activation(c).Register();
  // This event comes once per resolved chain link and no count limit is set, so two Counter Traps
  // in one chain can give two Tokens.
  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVED)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16946849
