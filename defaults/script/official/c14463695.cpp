// Target 1 Predaplant monster in your Graveyard: Special Summon it and equip it with this card.
// When this card leaves the field, destroy that monster.
#include "families/predaplant.h"

namespace c14463695 {

constexpr Passcode id = 14463695;

static bool sptg(const Call& call) {
  return step::TargetToSummonAndEquipSelf(call, Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return predaplant::Is(c) && c.IsMonster();
  }));
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc && Duel::SpecialSummonStep(tc, call.tp)) {
    Duel::Equip(call.tp, c, tc);
    step::LimitEquipTo(c, tc);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  step::DestroyTargetAfterLeaving(c);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PREDAPLANT}};
}

}  // namespace c14463695
