// Equip only to a Lightsworn monster. It gains 700 ATK. If this card is sent from your Deck to the
// Graveyard: you can target 1 face-up Lightsworn monster you control; equip this card to it.
#include "families/lightsworn.h"

namespace c30502181 {

constexpr Passcode id = 30502181;

static bool eqcon(const Call& call) {
  return call.Handler().GetPreviousLocation() == LOCATION_DECK;
}

static bool eqtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(lightsworn::IsMonster));
  if (call.chkc) return step::CanTarget(call, monsters);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && step::CanTarget(call, monsters);
  }
  step::Target(call.tp, HINTMSG_EQUIP, monsters);
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::FaceupTarget(call);
  if (c && tc) Duel::Equip(call.tp, c, tc);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, lightsworn::Is);
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(700).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIGHTSWORN}};
}

}  // namespace c30502181
