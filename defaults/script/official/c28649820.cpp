// Activate only during a Main Phase: Special Summon this card as a Normal Monster (Reptile, EARTH,
// Level 4, ATK 1600, DEF 1800). It is also still a Trap.
#include "families/trap_monsters.h"

namespace c28649820 {

constexpr Passcode id = 28649820;

constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_MONSTER | TYPE_NORMAL,
                                       .given = TYPE_NORMAL | TYPE_TRAP,
                                       .attack = 1600,
                                       .defense = 1800,
                                       .level = 4,
                                       .race = RACE_REPTILE,
                                       .attribute = ATTRIBUTE_EARTH,
                                       .names_player = false};

static bool condition(const Call&) { return Duel::IsMainPhase(); }
static bool target(const Call& call) { return trap_monsters::Target(call, kForm); }
static void activate(const Call& call) { trap_monsters::Summon(call, kForm); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28649820
