// If this card is Normal or Special Summoned: you can send 1 FIRE Warrior monster or 1 Noble Arms
// card from your Deck to the Graveyard, except a card of this name. You can target 1 Warrior
// monster you control; equip this card from your Graveyard to it. The equipped monster cannot be
// destroyed by card effects. You can use each effect of this card's name only once per turn.
#include "families/noble_knight.h"

namespace c21351206 {

constexpr Passcode id = 21351206;

static bool tgfilter(Card c) {
  return ((c.IsRace(RACE_WARRIOR) && c.IsAttribute(ATTRIBUTE_FIRE)) || noble_knight::IsArms(c)) &&
         !c.IsCode(id);
}

static bool faceup_warrior(Card c) { return c.IsFaceup() && c.IsRace(RACE_WARRIOR); }

static bool eqtg(const Call& call) {
  Query warriors = Own(call.tp, LOCATION_MZONE).Where(faceup_warrior);
  if (call.chkc) return step::CanTarget(call, warriors);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && step::CanTarget(call, warriors);
  }
  step::Target(call.tp, HINTMSG_EQUIP, warriors);
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

static bool only_first(Effect e, Card c) { return c == e.GetLabelObject<Card>(); }

static void eqop(const Call& call) {
  Card self = step::RelatedSelf(call);
  if (!self) return;
  Card tc = step::RelatedTarget(call);
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc || !tc.IsControler(call.tp) ||
      tc.IsFacedown() || !Duel::Equip(call.tp, self, tc)) {
    return;
  }
  SingleEffect(self, EFFECT_EQUIP_LIMIT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetLabelObject(tc)
      .SetValue(only_first)
      .Register();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, tgfilter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  EquipEffect(c, EFFECT_INDESTRUCTABLE_EFFECT).SetValue(1).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_NOBLE_ARMS}};
}

}  // namespace c21351206
