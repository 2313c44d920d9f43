// Target 2 monsters in your Graveyard; Special Summon them with their effects negated, then Xyz
// Summon 1 LIGHT Utopic Xyz Monster using exactly those 2 monsters.
#include "card_script.h"

namespace c20285786 {

// Revives two monsters and at once uses that same pair for an Xyz Summon. One Extra Deck query
// serves three moments: it takes the whole pool to see whether some pair works, then a candidate
// pair during selection, and finally the two revived monsters.
constexpr Passcode id = 20285786;

static Query pool_of(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsCanBeEffectTarget(e) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static Query choices(Player tp, const Group& materials) {
  return Own(tp, LOCATION_EXTRA).Where([materials](Card c) {
    return c.IsSetCard(SET_UTOPIC) && c.IsAttribute(ATTRIBUTE_LIGHT) &&
           c.IsXyzSummonable({.pool = materials, .min = 2, .max = 2});
  });
}

static bool target(const Call& call) {
  // The targets are valid only as a pair, so a single card is refused as a new target.
  if (call.chkc) return false;
  Group pool = Duel::GetMatchingGroup(pool_of(call));
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(choices(call.tp, pool)) &&
           Duel::IsPlayerCanSpecialSummonCount(call.tp, 2) && !step::IsOneAtATime(call.tp) &&
           Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 1;
  }
  // In a pool of three, one pair may fit an Xyz Monster while another does not, so the pair itself
  // is tested.
  Pick pick = {.min = 2,
               .check = [tp = call.tp](const Group& pair) -> Verdict {
                 return Duel::IsExistingMatchingCard(choices(tp, pair));
               },
               .hint = HINTMSG_SPSUMMON};
  Group targets = aux::SelectUnselectGroup(call.tp, pool, pick);
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static void activate(const Call& call) {
  if (step::IsOneAtATime(call.tp) || Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 2) return;
  Group targets = Duel::GetTargetCards(call.e).Filter(
      [e = call.e, tp = call.tp](Card c) { return c.IsCanBeSpecialSummoned(e, tp); });
  // Both or neither: if one target is lost before resolution, the other stays where it is.
  if (targets.size() < 2) return;
  for (Card monster : targets) {
    // Negation is applied between the step and its completion, so it is already in place when the
    // summon finishes.
    if (Duel::SpecialSummonStep(monster, call.tp)) step::NegateMonster(call.Handler(), monster);
  }
  // Finishes both summons together, and must precede the Xyz choice, which needs the monsters on
  // the field.
  Duel::SpecialSummonComplete();
  Duel::BreakEffect();
  // A monster that did not arrive is no material.
  if (targets.IsExists([](Card c) { return !c.IsLocation(LOCATION_MZONE); })) return;
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, choices(call.tp, targets));
  if (xyz) Duel::XyzSummon(call.tp, xyz, {.required = targets, .min = 2, .max = 2});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UTOPIC}};
}

}  // namespace c20285786
