// Target 1 Purrely Xyz monster you control; Special Summon 1 Level 1 Purrely monster from your
// Deck with its effects negated, then Special Summon from your Extra Deck 1 Purrely Xyz monster of
// the same Rank as the target but another Attribute, by using that monster as material. Then you
// can attach to the new monster from your Deck 1 copy of a Purrely Quick-Play Spell that the target
// has as material.
#include "families/purrely.h"

namespace c10780049 {

constexpr Passcode id = 10780049;

static Query candidates(const Call& call, Card material, Card target) {
  int rank = target.GetRank();
  Attribute attribute = target.GetAttribute();
  return Own(call.tp, LOCATION_EXTRA).Where([call, material, rank, attribute](Card c) {
    const Module& module = c.GetMetatable();
    return (!module.rum_limit || module.rum_limit(material, call.e)) && c.IsType(TYPE_XYZ) &&
           purrely::Is(c) && c.IsRank(rank) && c.IsAttributeExcept(attribute) &&
           Xyz::CanSummonOnTop(call, material, c);
  });
}

static Query deck_monsters(const Call& call, Card target) {
  return Own(call.tp, LOCATION_DECK).Where([call, target](Card c) {
    return c.IsLevel(1) && purrely::Is(c) && c.IsMonster() && Xyz::MayBeSoleMaterial(call.tp, c) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp) &&
           Duel::IsExistingMatchingCard(candidates(call, c, target));
  });
}

static Query targets(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && purrely::Is(c) && c.IsType(TYPE_XYZ) &&
           Duel::IsExistingMatchingCard(deck_monsters(call, c));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return targets(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsPlayerCanSpecialSummonCount(call.tp, 2) && step::HasRoom(call.tp) &&
           Duel::IsExistingTarget(targets(call));
  }
  step::Target(call.tp, HINTMSG_SPSUMMON, targets(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(2, call.tp, LOCATION_EXTRA | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Card target = Duel::GetFirstTarget();
  if (!step::HasRoom(call.tp) || !target || !target.IsRelateToEffect(call.e) ||
      target.IsFacedown()) {
    return;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, deck_monsters(call, target));
  if (!monster) return;
  if (Duel::SpecialSummonStep(monster, call.tp)) monster.NegateEffects(call.Handler());
  if (Duel::SpecialSummonComplete() == 0) return;
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call, monster, target));
  if (!xyz || !Xyz::SummonOnTop(call, monster, xyz)) return;
  Group held = target.GetOverlayGroup().Filter(purrely::IsQuickPlaySpell);
  Query copies = Own(call.tp, LOCATION_DECK).Where([held](Card c) {
    return !c.IsForbidden() && held.IsExists([c](Card m) { return m.IsCode(c.GetCode()); });
  });
  if (!Duel::IsExistingMatchingCard(copies) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Card copy = step::SelectOne(call.tp, HINTMSG_XMATERIAL, copies);
  if (!copy) return;
  Duel::BreakEffect();
  Duel::Overlay(xyz, copy);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PURRELY}};
}

}  // namespace c10780049
