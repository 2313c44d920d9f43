// Target 1 Mathmech monster in your Graveyard: Special Summon it, and it gains 1000 ATK until the
// end of this turn. You can only activate 1 card of this name per turn.
#include "families/mathmech.h"

namespace c14025912 {

constexpr Passcode id = 14025912;

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return mathmech::IsMonster(c) && summonable(c);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived(call));
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp)) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 1000, RESETS_STANDARD_PHASE_END);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MATHMECH}};
}

}  // namespace c14025912
