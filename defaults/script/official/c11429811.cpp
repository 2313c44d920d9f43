// When a monster is Normal, Flip or Special Summoned: until the end of this turn, negate its
// effects, and it cannot attack or be used as material for a Fusion, Synchro, Xyz or Link Summon.
#include "card_script.h"

namespace c11429811 {

constexpr Passcode id = 11429811;

static bool on_field(Card c) { return c.IsFaceup() && c.IsLocation(LOCATION_MZONE); }

static bool target(const Call& call) {
  if (call.IsProbe()) return !call.eg.empty() && call.eg.IsExists(on_field);
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  return true;
}

static void activate(const Call& call) {
  if (call.eg.empty()) return;
  Card c = call.Handler();
  for (Card monster : call.eg.Filter(on_field)) {
    Duel::NegateRelatedChain(monster, RESET_TURN_SET);
    step::NegateMonster(c, monster, RESETS_STANDARD_PHASE_END);
    step::Give(c, monster, EFFECT_CANNOT_ATTACK, 1, RESETS_STANDARD_PHASE_END);
    SingleEffect(c, EFFECT_CANNOT_BE_MATERIAL)
        .SetDescription(aux::Stringid(id, 1))
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CLIENT_HINT)
        .SetValue(aux::cannotmatfilter(
            {SUMMON_TYPE_FUSION, SUMMON_TYPE_SYNCHRO, SUMMON_TYPE_XYZ, SUMMON_TYPE_LINK}))
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(monster);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetTarget(target)
      .SetOperation(activate)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11429811
