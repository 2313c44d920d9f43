// 3 Level 5 monsters. Once per turn, when this card is targeted for an attack: it gains ATK equal
// to the attacking monster's original ATK until the end of this turn. If this card would be
// destroyed, you can detach 1 material from it instead. If this card with no material is destroyed
// by a card effect and sent to the Graveyard: Xyz Summon the monster that it names from your Extra
// Deck by using this card as its material.
#include "families/number.h"

namespace c23998625 {

constexpr Passcode id = 23998625;
constexpr Passcode kSuccessor = 97403510;

// An attacker that has left the battle since, by an earlier link's cost say, is no longer the
// attacking monster, and is not made the target; nor is one that attacks this card no more, once
// this card has left the battle itself.
static bool atktg(const Call& call) {
  if (call.IsProbe()) return true;
  Card attacker = Duel::GetAttacker();
  if (call.Handler().IsRelateToBattle() && attacker && attacker.IsRelateToBattle()) {
    Duel::SetTargetCard(attacker);
  }
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card attacker = Duel::GetAttacker();
  if (!c || !attacker || !attacker.IsRelateToEffect(call.e) || !attacker.CanAttack() ||
      attacker.IsStatus(STATUS_ATTACK_CANCELED)) {
    return;
  }
  step::Give(c, c, EFFECT_UPDATE_ATTACK, attacker.GetBaseAttack(), RESETS_STANDARD_PHASE_END);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsReason(REASON_EFFECT) &&
         c.GetOverlayCount() == 0 && c.IsLocation(LOCATION_GRAVE);
}

static Query successors(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp, rp = call.rp](Card x) {
    return x.IsCode(kSuccessor) && Duel::GetLocationCountFromEx(tp, {}, x, {.user = rp}) > 0 &&
           x.IsCanBeSpecialSummoned(e, tp, {.type = SUMMON_TYPE_XYZ});
  });
}

static bool no_material_is_required(Player tp) {
  return aux::GetMustBeMaterialGroup(tp, REASON_XYZ).empty();
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return no_material_is_required(call.tp) && Duel::IsExistingMatchingCard(successors(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !no_material_is_required(call.tp)) return;
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, successors(call));
  if (!xyz) return;
  Duel::Overlay(xyz, c);
  if (Duel::SpecialSummon(xyz, call.tp, {.type = SUMMON_TYPE_XYZ}) > 0) xyz.CompleteProcedure();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 3});

  ForcedTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  number::AddDetachInstead(c);

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {kSuccessor}, .xyz_number = 53};
}

}  // namespace c23998625
