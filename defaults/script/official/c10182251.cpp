// You can target 1 Lyrilusc card in your Graveyard; Special Summon both it and this card from your
// hand. For the rest of this turn, you cannot Special Summon monsters from the Extra Deck, except
// Xyz Monsters. You can use this effect of this card's name only once per turn. A WIND Xyz Monster
// that has this card as material gains these effects: it gains 200 ATK; its control cannot
// change. It also becomes an Effect Monster, if it was not one.
#include "card_script.h"

namespace c10182251 {

constexpr Passcode id = 10182251;

static bool not_xyz_from_extra(Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !c.IsType(TYPE_XYZ);
}

static bool sptg(const Call& call) {
  Query revived = Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsSetCard(SET_LYRILUSC) && summonable(c);
  });
  if (call.chkc) return revived.Matches(call.chkc);
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 1 &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp) &&
           Duel::IsExistingTarget(revived);
  }
  Card tc = step::Target(call.tp, HINTMSG_SPSUMMON, revived).GetFirst();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.cards = Group::FromCards({tc, call.Handler()}),
                                                   .count = 2,
                                                   .param = LOCATION_HAND | LOCATION_GRAVE});
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  Card c = step::RelatedSelf(call);
  if (tc && c && Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 1 &&
      !step::IsOneAtATime(call.tp)) {
    Duel::SpecialSummon(Group::FromCards({tc, c}), call.tp);
  }
  step::LockSpecialSummons(call, not_xyz_from_extra, aux::Stringid(id, 2));
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card m) { return !m.IsOriginalType(TYPE_XYZ); });
}

static bool grantcon(const Call& call) {
  Card xyz = call.Handler().GetReasonCard();
  return (call.r & REASON_XYZ) == REASON_XYZ && xyz && xyz.IsAttribute(ATTRIBUTE_WIND) &&
         call.Handler().IsPreviousLocation(LOCATION_ONFIELD);
}

static void grantop(const Call& call) {
  Card xyz = call.Handler().GetReasonCard();
  SingleEffect(xyz, EFFECT_UPDATE_ATTACK)
      .SetValue(200)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  SingleEffect(xyz, EFFECT_CANNOT_CHANGE_CONTROL)
      .WhileIn(LOCATION_MZONE)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  if (!xyz.IsType(TYPE_EFFECT)) {
    xyz.RegisterEffect(SingleEffect(call.Handler(), EFFECT_ADD_TYPE)
                           .SetValue(TYPE_EFFECT)
                           .SetReset(RESET_EVENT | RESETS_STANDARD),
                       true);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Watcher(c, EVENT_BE_MATERIAL).SetCondition(grantcon).SetOperation(grantop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10182251
