// You can send 1 card from your hand to the Graveyard, then target 1 WATER monster in your
// Graveyard; send this card to the Graveyard, and if you do, Special Summon that monster. If a
// face-up WATER monster you control is destroyed by battle or card effect, while this card is in
// your Graveyard: you can banish this card; Special Summon 1 Icejade monster from your hand or
// Graveyard, except a card of this name. You can only use each effect of this card's name once per
// turn.
#include "families/icejade.h"

namespace c28762303 {

constexpr Passcode id = 28762303;

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return icejade::IsWaterMonster(c) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return (call.chkc || Duel::GetMZoneCount(call.tp, call.Handler()) > 0) &&
           step::CanTarget(call, revived(call));
  }
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE,
                         {.cards = call.Handler(), .count = 1, .param = LOCATION_MZONE});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = target, .count = 1, .param = LOCATION_GRAVE});
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoGrave(c, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_GRAVE)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp);
}

static bool lost_water(Card c, Player tp) {
  return c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         (c.GetPreviousAttributeOnField() & ATTRIBUTE_WATER) && c.IsPreviousControler(tp) &&
         c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP);
}

static bool gravecon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([tp = call.tp](Card c) { return lost_water(c, tp); });
}

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_HAND).Where([](Card c) {
    return icejade::IsMonster(c) && !c.IsCode(id);
  });
}

static void graveop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, called(call)));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND)))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(gravecon)
      .SetCost(Cost::SelfBanish)
      .Does(action::Summon(called, {}, action::Chosen::kForNoPlayer))
      .SetOperation(graveop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ICEJADE}};
}

}  // namespace c28762303
