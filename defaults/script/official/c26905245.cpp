// Special Summon this card in Defense Position as an Effect Monster (Aqua, WATER, Level 10, ATK 0,
// DEF 3000). It cannot attack. It is also still a Trap.
#include "families/trap_monsters.h"

namespace c26905245 {

constexpr Passcode id = 26905245;

constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_MONSTER | TYPE_EFFECT,
                                       .given = TYPE_EFFECT | TYPE_TRAP,
                                       .attack = 0,
                                       .defense = 3000,
                                       .level = 10,
                                       .race = RACE_AQUA,
                                       .attribute = ATTRIBUTE_WATER,
                                       .position = POS_FACEUP_DEFENSE,
                                       .names_player = false};

static bool target(const Call& call) { return trap_monsters::Target(call, kForm); }

static void activate(const Call& call) {
  trap_monsters::Summon(call, kForm, {}, [](Card c) {
    trap_monsters::Give(c, SingleEffect(c, EFFECT_CANNOT_ATTACK));
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26905245
