// You can target 1 face-up Inzektor monster you control; equip this card from your hand to that
// target. While this card is equipped to a monster, that monster's original DEF becomes 2600. If
// this card is sent from the Spell & Trap Zone to the Graveyard while equipped: you can target 1
// Inzektor monster in your Graveyard; Special Summon it. You can use this effect of this card's
// name only once per turn.
#include "families/inzektor.h"

namespace c21977828 {

constexpr Passcode id = 21977828;

static Query bearers(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(inzektor::IsFaceupMonster);
}

static bool eqtg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, bearers(call));
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           step::CanTarget(call, bearers(call));
  }
  step::Target(call.tp, HINTMSG_EQUIP, bearers(call));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  return true;
}

static bool only_that_one(Effect e, Card monster) { return monster == e.GetLabelObject<Card>(); }

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card tc = step::FaceupTarget(call);
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc || !tc.IsControler(call.tp)) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  Duel::Equip(call.tp, c, tc, {.face_up = true});
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetLabelObject(tc)
      .SetValue(only_that_one)
      .RegisterOn(c);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_SZONE) && c.GetPreviousEquipTarget() &&
         !c.IsReason(REASON_LOST_TARGET);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  EquipEffect(c, EFFECT_SET_BASE_DEFENSE).SetValue(2600).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, inzektor::Is)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INZEKTOR}};
}

}  // namespace c21977828
