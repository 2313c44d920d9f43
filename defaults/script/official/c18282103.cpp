// If this card is discarded to the Graveyard: Special Summon it. It gains 200 ATK, and if it leaves
// the field, it is banished.
#include "families/fabled.h"

namespace c18282103 {

constexpr Passcode id = 18282103;

static bool sptg(const Call& call) {
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || Duel::SpecialSummon(c, call.tp) == 0) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 200, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
  Effect redirect = SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                        .SetValue(LOCATION_REMOVED)
                        .SetReset(RESET_EVENT | RESETS_REDIRECT);
  c.RegisterEffect(redirect, /*forced=*/true);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(fabled::WasDiscarded)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18282103
