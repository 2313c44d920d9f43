// Target 1 Trickstar card in your Graveyard: Special Summon it and equip this card to it. When this
// card leaves the field, destroy that monster. Once per turn, if the equipped monster inflicts
// damage to your opponent: you can Special Summon 1 Trickstar card from your hand. You can activate
// only 1 card of this card's name per turn.
#include "families/trickstar.h"

namespace c22159429 {

constexpr Passcode id = 22159429;

static bool target(const Call& call) {
  return step::TargetToSummonAndEquipSelf(call, Own(call.tp, LOCATION_GRAVE).Where(trickstar::Is));
}

static void activate(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc && Duel::SpecialSummonStep(tc, call.tp)) {
    Duel::Equip(call.tp, c, tc);
    step::LimitEquipTo(c, tc);
  }
  Duel::SpecialSummonComplete();
}

static bool spcon(const Call& call) {
  Card equipped = call.Handler().GetEquipTarget();
  if (call.ep == call.tp || !equipped) return false;
  return call.eg.GetFirst() == equipped || (call.re && call.re.GetHandler() == equipped);
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(trickstar::Is).Where(step::Summonable(call));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  step::DestroyTargetAfterLeaving(c);

  OptionalTrigger(c, LOCATION_SZONE, EVENT_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .Does(action::Summon(summoned))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRICKSTAR}};
}

}  // namespace c22159429
