// If this card is sent from the Monster Zone to the Graveyard: you can pay 500 LP, then target 1
// face-up monster you control; equip this card to it. If the equipped monster would be destroyed,
// you can destroy this card instead.
#include "card_script.h"

namespace c1281505 {

constexpr Passcode id = 1281505;

static bool eqcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_MZONE); }

static bool eqtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && Duel::IsExistingTarget(monsters);
  }
  step::Target(call.tp, HINTMSG_EQUIP, monsters);
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

// It stays only with a monster of its own controller's.
static bool limit(Effect e, Card monster) {
  return monster.IsControler(e.GetHandler().GetControler());
}

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc || !Duel::Equip(call.tp, c, tc)) return;
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(limit)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    Card ec = c.GetEquipTarget();
    return ec && call.eg.IsContains(ec) && !c.IsReason(REASON_REPLACE);
  }
  return Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96));
}

static void repop(const Call& call) {
  Duel::Destroy(call.Handler(), REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCondition(eqcon)
      .SetCost(Cost::PayLP(500))
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  EquipEffect(c, EFFECT_DESTROY_REPLACE)
      .SetType(EFFECT_TYPE_EQUIP | EFFECT_TYPE_CONTINUOUS)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTarget(reptg)
      .SetOperation(repop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1281505
