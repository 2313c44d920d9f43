// If this card is Special Summoned by an Evoltile's effect: you can Special Summon 1 Level 6 or
// lower FIRE Dinosaur monster from your hand, which gains no effect from that summon.
#include "families/evolsaur.h"

namespace c23234094 {

constexpr Passcode id = 23234094;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(aux::evospcon)
      .SetTarget(evolsaur::HandSummonTarget(evolsaur::IsFireDinosaur, evolsaur::kFromEvolsaur))
      .SetOperation(
          evolsaur::HandSummonOperation(evolsaur::IsFireDinosaur, evolsaur::kFromEvolsaur))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23234094
