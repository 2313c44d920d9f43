// If this card is Normal or Special Summoned: you can send 1 Noble Arms Equip Spell from your Deck
// to the Graveyard. Once while this card is face-up on the field (quick effect): you can target 1
// Noble Arms Equip card on the field and 1 other monster it could be equipped to; equip that card
// to that monster.
#include "families/noble_knight.h"

namespace c30575681 {

constexpr Passcode id = 30575681;

static bool arms_equip(Card c) { return c.IsType(TYPE_EQUIP) && noble_knight::IsArms(c); }

static Query new_holders(Card equip) {
  return Both(LOCATION_MZONE).Where([equip](Card c) {
    return c.IsFaceup() && c != equip.GetEquipTarget() && equip.CheckEquipTarget(c);
  });
}

static Query movable() {
  return Both(LOCATION_SZONE).Where([](Card c) {
    return noble_knight::IsArms(c) && c.GetEquipTarget() && Duel::IsExistingTarget(new_holders(c));
  });
}

static bool eqtg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(movable());
  Card equip = step::Target(call.tp, HINTMSG_TARGET, movable()).GetFirst();
  call.e.SetLabelObject(equip);
  step::Target(call.tp, HINTMSG_EQUIP, new_holders(equip));
  return true;
}

static void eqop(const Call& call) {
  Card equip = call.e.GetLabelObject<Card>();
  Group targets = Duel::GetChainInfo(0).target_cards;
  Card monster = targets.Filter([equip](Card c) { return c != equip; }).GetFirst();
  if (!equip || !monster || !equip.IsFaceup() || !equip.IsRelateToEffect(call.e) ||
      !equip.CheckEquipTarget(monster) || !monster.IsFaceup() ||
      !monster.IsRelateToEffect(call.e)) {
    return;
  }
  Duel::Equip(call.tp, equip, monster);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, arms_equip), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_NO_TURN_RESET | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NOBLE_ARMS}};
}

}  // namespace c30575681
