// If this card is Normal or Special Summoned: you can target 1 Level 4 or lower TG monster in your
// Graveyard, except one of this card's name; Special Summon it, but its effects are negated. You
// can use this effect of this card's name only once per turn. You can banish this card from your
// Graveyard, then target 1 TG monster you control; increase or decrease its Level by 1 until the
// end of this turn. You can use this effect of this card's name only once per turn.
#include "families/tg.h"

namespace c11234702 {

constexpr Passcode id = 11234702;

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e, tp = call.tp](Card c) {
    return tg::IsMonster(c) && c.IsLevelBelow(4) && !c.IsCode(id) &&
           c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return revivable(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 &&
           Duel::IsExistingTarget(revivable(call));
  }
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revivable(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp)) step::NegateMonster(call.Handler(), tc);
  Duel::SpecialSummonComplete();
}

static Query leveled(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && tg::Is(c) && c.HasLevel();
  });
}

static bool lvtg(const Call& call) {
  if (call.chkc) return leveled(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(leveled(call));
  step::Target(call.tp, HINTMSG_TARGET, leveled(call));
  return true;
}

static void lvop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  int change = 1;
  if (tc.GetLevel() == 1) {
    Duel::SelectOption(call.tp, {aux::Stringid(id, 1)});
  } else if (Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)}) == 1) {
    change = -1;
  }
  step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, change, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {id}, .listed_series = {SET_TG}};
}

}  // namespace c11234702
