// Once per turn by name, if a face-up Eyes Restrict Fusion monster or a specific monster you
// control is destroyed by battle or card effect: you can Special Summon this card from your hand or
// Graveyard. Once per turn, if this card is sent from the field to the Graveyard: you can target 1
// such monster in your Graveyard; Special Summon it.
#include "card_script.h"

namespace c15173384 {

constexpr Passcode id = 15173384;
constexpr Passcode kPartner = 64631466;

static bool fallen_partner(Card c, Player tp) {
  return c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         ((c.IsPreviousSetCard(SET_EYES_RESTRICT) && (c.GetPreviousTypeOnField() & TYPE_FUSION)) ||
          c.GetPreviousCodeOnField() == kPartner) &&
         c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsPreviousPosition(POS_FACEUP);
}

static bool spcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([tp = call.tp](Card c) { return fallen_partner(c, tp); });
}

static bool from_field(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_ONFIELD);
}

static bool revtg(const Call& call) {
  Query partners =
      Own(call.tp, LOCATION_GRAVE)
          .Where([](Card c) {
            return (c.IsSetCard(SET_EYES_RESTRICT) && c.IsType(TYPE_FUSION)) || c.IsCode(kPartner);
          })
          .Where(step::Summonable(call));
  if (call.chkc) return partners.Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && step::CanTarget(call, partners);
  Card tc = step::Target(call.tp, HINTMSG_SPSUMMON, partners).GetFirst();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(tc));
  return true;
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_DESTROYED)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(from_field)
      .SetTarget(revtg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPartner},
          .listed_series = {SET_EYES_RESTRICT}};
}

}  // namespace c15173384
