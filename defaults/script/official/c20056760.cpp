// You can target 2 face-up Graydle cards you control; destroy them, and if you do, Special Summon
// this card from your hand or Graveyard. You can use this effect of this card's name only once per
// turn. When this card is Special Summoned by its own effect: you can target 1 Graydle card in your
// Graveyard; Special Summon it in Defense Position.
#include "families/graydle.h"

namespace c20056760 {

constexpr Passcode id = 20056760;
constexpr SummonOptions kOwnSummon = {.type = static_cast<SummonType>(1)};
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query graydles(const Call& call, Location places) {
  return Own(call.tp, places).Where(graydle::IsFaceup);
}

static bool sptg(const Call& call) {
  if (call.chkc) return graydles(call, LOCATION_ONFIELD).Matches(call.chkc);
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) {
    return ft >= -1 && call.Handler().IsCanBeSpecialSummoned(call.e, call.tp, kOwnSummon) &&
           Duel::IsExistingTarget(graydles(call, LOCATION_ONFIELD), 2) &&
           (ft > 0 || Duel::IsExistingTarget(graydles(call, LOCATION_MZONE), 1 - ft));
  }
  Group targets;
  if (ft != 0) {
    targets = step::Target(call.tp, HINTMSG_DESTROY,
                           graydles(call, ft > 0 ? LOCATION_ONFIELD : LOCATION_MZONE), 2);
  } else {
    targets = step::Target(call.tp, HINTMSG_DESTROY, graydles(call, LOCATION_MZONE));
    targets.Merge(
        step::Target(call.tp, HINTMSG_DESTROY, graydles(call, LOCATION_ONFIELD).Except(targets)));
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  if (step::DestroyTargets(call) > 0 && step::RelatedSelf(call)) {
    Duel::SpecialSummon(call.Handler(), call.tp, kOwnSummon);
  }
}

static bool revcon(const Call& call) {
  return call.Handler().GetSummonType() == SUMMON_TYPE_SPECIAL + 1;
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, graydle::Is), kInDefense))
      .SetCondition(revcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GRAYDLE}};
}

}  // namespace c20056760
