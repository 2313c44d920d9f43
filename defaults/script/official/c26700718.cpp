// Place 1 Diabellstar monster from your hand, Deck or Graveyard face-up in its owner's Spell &
// Trap Zone as a Continuous Spell. During the End Phase: you can banish this card from your
// Graveyard, then target 1 monster card that is a Continuous Spell in your Spell & Trap Zone;
// Special Summon it. You can only use each effect of this card's name once per turn.
#include "families/azamina.h"

namespace c26700718 {

constexpr Passcode id = 26700718;

static Filter placeable(const Call& call) {
  return [call](Card c) {
    return c.IsMonster() && c.IsSetCard(SET_DIABELLSTAR) && !c.IsForbidden() &&
           azamina::FreeZonesFor(call, c) > 0 && c.CheckUniqueOnField(c.GetOwner());
  };
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where(placeable(call)));
  }
  return true;
}

static void activate(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE)
                       .Where(aux::NecroValleyFilter(placeable(call)));
  Card tc = step::SelectOne(call.tp, HINTMSG_TOFIELD, monsters);
  if (tc) azamina::PlaceAsContinuousSpell(call.Handler(), call.tp, tc, true);
}

static Query returning(const Call& call) {
  return Own(call.tp, LOCATION_SZONE).Where(step::Summonable(call)).Where([](Card c) {
    return c.IsFaceup() && c.IsOriginalType(TYPE_MONSTER) && c.IsContinuousSpell();
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, returning(call));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LEAVE_GRAVE)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE | PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DIABELLSTAR}};
}

}  // namespace c26700718
