// What the Therion cards share: the summon from the hand that equips a monster from the Graveyard,
// and what a Therion monster gives the Therion monster it is equipped to.
#pragma once

#include "card_script.h"

namespace therion {

inline bool Is(Card c) { return c.IsSetCard(SET_THERION); }

// A monster card that is a Therion card or of the race that the card also takes.
template <Race kind>
bool Equippable(Card c) {
  return c.IsMonster() && (Is(c) || c.IsRace(kind));
}

template <Race kind>
bool EquipSummonTarget(const Call& call) {
  Query pieces = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return Equippable<kind>(c) && !c.IsForbidden();
  });
  if (call.chkc) return pieces.Matches(call.chkc);
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp) && Duel::IsExistingTarget(pieces);
  }
  Group target = step::Target(call.tp, HINTMSG_EQUIP, pieces);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = call.Handler(), .count = 1, .param = LOCATION_HAND});
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(target));
  return true;
}

// The summoned monster stays even when the equip can no longer be made.
template <Race kind>
void EquipSummonOperation(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || Duel::SpecialSummon(c, call.tp) == 0) return;
  Card tc = Duel::GetFirstTarget();
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc || !tc.IsRelateToEffect(call.e) ||
      !tc.IsMonster() || tc.IsForbidden()) {
    return;
  }
  c.EquipByEffectAndLimitRegister(call.e, call.tp, tc);
}

template <Race kind>
bool Accepts(Card other, Card, Player tp) {
  return other.IsControler(tp) && Equippable<kind>(other);
}

// "You can Special Summon this card from your hand, and if you do, equip 1 Therion monster or 1
// monster of that race from your Graveyard to it."
template <Race kind>
void AddEquipSummon(Card c, Passcode id) {
  Effect summon = Ignition(c, LOCATION_HAND)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_EQUIP)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1, id)
                      .SetTarget(EquipSummonTarget<kind>)
                      .SetOperation(EquipSummonOperation<kind>)
                      .Register();
  aux::AddEREquipLimit(c, summon,
                       {.accepts = Accepts<kind>, .equip = &Card::EquipByEffectAndLimitRegister});
}

inline bool EquippedToTherion(Effect e) {
  Card monster = e.GetHandler().GetEquipTarget();
  return monster && Is(monster);
}

// Equipped to a Therion monster, this card gives it 700 ATK and its own quick effect.
inline void AddEquipBonus(Card c, Effect quick) {
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(700).SetCondition(EquippedToTherion).Register();
  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetRange(LOCATION_SZONE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect e, Card monster) {
        return monster == e.GetHandler().GetEquipTarget() && Is(monster);
      })
      .SetLabelObject(quick)
      .Register();
}

}  // namespace therion
