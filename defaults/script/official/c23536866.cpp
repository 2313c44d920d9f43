// You can banish this card from your Graveyard, then target 2 Level 5 WATER monsters of other names
// in your Graveyard; Special Summon them with their effects negated, then Xyz Summon 1 WATER Xyz
// monster using exactly those 2 monsters. You can only use this effect once per turn.
#include "card_script.h"

namespace c23536866 {

// Revives two targets from the Graveyard and uses them for an Xyz Summon in the same resolution.
// sptg accepts a pair only if some Extra Deck monster can be made from it, and spop repeats the
// room and summon checks because the game can change in between. Both share xyz_monsters, so
// targeting and resolution apply one test.
constexpr Passcode id = 23536866;

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsLevel(5) && c.IsAttribute(ATTRIBUTE_WATER) && !c.IsCode(id) &&
           c.IsCanBeEffectTarget(e) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static Query xyz_monsters(Player tp, const Group& materials) {
  return Own(tp, LOCATION_EXTRA).Where([materials](Card c) {
    return c.IsAttribute(ATTRIBUTE_WATER) &&
           c.IsXyzSummonable({.pool = materials, .min = 2, .max = 2});
  });
}

static bool sptg(const Call& call) {
  // The targets are valid only as a pair, so a single card is never confirmed on its own.
  if (call.chkc) return false;
  Group pool = Duel::GetMatchingGroup(candidates(call));
  if (call.IsProbe()) {
    // The probe passes the whole pool, while the pick below tests the exact pair.
    return Duel::IsExistingMatchingCard(xyz_monsters(call.tp, pool)) &&
           Duel::IsPlayerCanSpecialSummonCount(call.tp, 2) && !step::IsOneAtATime(call.tp) &&
           step::HasRoom(call.tp, 2);
  }
  Pick pick = {.min = 2,
               .check = [tp = call.tp](const Group& pair) -> Verdict {
                 return Duel::IsExistingMatchingCard(xyz_monsters(tp, pair));
               },
               .hint = HINTMSG_SPSUMMON};
  Group targets = aux::SelectUnselectGroup(call.tp, pool, pick);
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static void spop(const Call& call) {
  if (step::IsOneAtATime(call.tp) || !step::HasRoom(call.tp, 2)) return;
  Group targets = Duel::GetTargetCards(call.e).Filter(
      [e = call.e, tp = call.tp](Card c) { return c.IsCanBeSpecialSummoned(e, tp); });
  // Both or neither: if one target is gone or cannot be summoned, size is 1 and nothing is
  // summoned.
  if (targets.size() < 2) return;
  for (Card monster : targets) {
    // Negation goes on between the step and the completion, so effects are already off when the
    // summon finishes.
    if (Duel::SpecialSummonStep(monster, call.tp)) step::NegateMonster(call.Handler(), monster);
  }
  Duel::SpecialSummonComplete();
  Duel::BreakEffect();
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, xyz_monsters(call.tp, targets));
  if (xyz) Duel::XyzSummon(call.tp, xyz, {.required = targets, .min = 2, .max = 2});
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c23536866
