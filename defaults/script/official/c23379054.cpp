// Once per turn by name, if the opponent controls a monster and you control only this one: target 1
// Fusion Monster in your Graveyard; banish it and this card, and Special Summon from your Extra
// Deck 1 Dragon Synchro Monster whose Level is the sum of theirs. You can Special Summon only
// Dragons in the turn in which you activate this effect.
#include "card_script.h"

namespace c23379054 {

constexpr Passcode id = 23379054;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0 &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 1;
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  step::LockSpecialSummons(
      call, [](Card c) { return c.GetRace() != RACE_DRAGON; }, STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
  return true;
}

static Query dragons(const Call& call, int level, const Group& leaving) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp, level, leaving](Card c) {
    return c.GetLevel() == level && c.IsRace(RACE_DRAGON) && c.IsType(TYPE_SYNCHRO) &&
           c.IsCanBeSpecialSummoned(e, tp) && Duel::GetLocationCountFromEx(tp, leaving, c) > 0;
  });
}

static bool target(const Call& call) {
  Card c = call.Handler();
  Query fusions = Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([&](Card fusion) {
    return fusion.IsType(TYPE_FUSION) && fusion.IsAbleToRemove() &&
           aux::SpElimFilter(fusion, {.faceup = true}) &&
           Duel::IsExistingMatchingCard(dragons(call, c.GetLevel() + fusion.GetLevel(), c));
  });
  if (call.IsProbe()) return (call.chkc || c.IsAbleToRemove()) && step::CanTarget(call, fusions);
  Group targets = step::Target(call.tp, HINTMSG_REMOVE, fusions);
  Duel::SetOperationInfo(CATEGORY_REMOVE, {.cards = targets + c, .count = 2});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc) return;
  int level = c.GetLevel() + tc.GetLevel();
  Group both = Group::FromCards({c, tc});
  if (Duel::Remove(both, POS_FACEUP, REASON_EFFECT) != 2) return;
  Duel::SpecialSummon(step::Select(call.tp, HINTMSG_SPSUMMON, dragons(call, level, both)), call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON,
                                 [](Card summoned) { return summoned.IsRace(RACE_DRAGON); });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23379054
