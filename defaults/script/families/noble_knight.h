// What the Noble Knight cards share: the archetype tests, the equip trigger of the two Xyz
// monsters, and the re-equip of the two unique Noble Arms.
#pragma once

#include <algorithm>

#include "card_script.h"

namespace noble_knight {

inline bool IsKnight(Card c) { return c.IsSetCard(SET_NOBLE_KNIGHT); }
inline bool IsArms(Card c) { return c.IsSetCard(SET_NOBLE_ARMS); }
inline bool IsFaceupKnight(Card c) { return c.IsFaceup() && IsKnight(c) && c.IsMonster(); }
// A face-up Noble Arms card that is an Equip card.
inline bool IsFaceupArmsEquip(Card c) { return c.IsFaceup() && IsArms(c) && c.IsType(TYPE_EQUIP); }

// ---- The Xyz monsters: if this card is Xyz Summoned, target up to 3 Noble Arms cards with
// different names in your Graveyard; equip them to this card.
inline Query XyzEquipCandidates(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e, tp = call.tp](Card c) {
    return IsArms(c) && c.IsCanBeEffectTarget(e) && c.CheckUniqueOnField(tp) &&
           c.CheckEquipTarget(e.GetHandler());
  });
}

inline bool XyzEquipTarget(const Call& call) {
  Query candidates = XyzEquipCandidates(call);
  if (call.chkc) return candidates.Matches(call.chkc);
  int most = std::min(Duel::GetLocationCount(call.tp, LOCATION_SZONE), 3);
  if (call.IsProbe()) return most > 0 && Duel::IsExistingMatchingCard(candidates);
  Group picked = aux::SelectUnselectGroup(
      call.tp, Duel::GetMatchingGroup(candidates),
      {.min = 1, .max = most, .check = aux::dncheck, .hint = HINTMSG_EQUIP});
  Duel::SetTargetCard(picked);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(picked));
  return true;
}

inline void XyzEquipOperation(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  Card self = call.Handler();
  if (targets.empty() || Duel::GetLocationCount(call.tp, LOCATION_SZONE) < targets.size() ||
      self.IsFacedown() || !self.IsRelateToEffect(call.e)) {
    return;
  }
  for (Card arms : targets) Duel::Equip(call.tp, arms, self, {.step = true});
  Duel::EquipComplete();
}

inline Effect AddXyzEquip(Card c, Passcode id) {
  return OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition([](const Call& call) { return call.Handler().IsXyzSummoned(); })
      .SetTarget(XyzEquipTarget)
      .SetOperation(XyzEquipOperation)
      .Register();
}

// ---- The unique Noble Arms: equip only to a Warrior monster; you can control only 1 of this name.
// If this face-up card on the field is destroyed and sent to the Graveyard: you can target 1 Noble
// Knight Warrior monster you control; equip this card to it.
inline bool IsWarrior(Card c) { return c.IsRace(RACE_WARRIOR); }

inline bool ReequipCondition(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEUP) &&
         c.IsReason(REASON_DESTROY) && c.CheckUniqueOnField(call.tp);
}

inline bool IsFaceupKnightWarrior(Card c) {
  return c.IsFaceup() && IsKnight(c) && c.IsRace(RACE_WARRIOR);
}

inline bool ReequipTarget(const Call& call) {
  Query knights = Own(call.tp, LOCATION_MZONE).Where(IsFaceupKnightWarrior);
  if (call.chkc) return knights.Matches(call.chkc);
  if (call.IsProbe()) {
    return call.Handler().IsRelateToEffect(call.e) &&
           Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && Duel::IsExistingTarget(knights);
  }
  step::Target(call.tp, HINTMSG_EQUIP, knights);
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

inline void ReequipOperation(const Call& call) {
  Card self = step::RelatedSelf(call);
  Card tc = step::FaceupTarget(call);
  if (self && tc && self.CheckUniqueOnField(call.tp)) Duel::Equip(call.tp, self, tc);
}

inline void AddUniqueArms(Card c, Passcode id, int reequip_description) {
  c.SetUniqueOnField(Side::You, id);
  aux::AddEquipProcedure(c, IsWarrior);
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, reequip_description))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(ReequipCondition)
      .SetTarget(ReequipTarget)
      .SetOperation(ReequipOperation)
      .Register();
}

}  // namespace noble_knight
