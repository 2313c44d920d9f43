// Target 2 Level 3 Insects in your Graveyard: Special Summon them, with their effects negated. You
// can activate only 1 card of this name per turn. Banish this card and 1 Xyz Monster that is not
// Rank 3 from your Graveyard: for the rest of this turn your Level 3 Insects have its Rank as their
// Level, and you can Special Summon only Insects.
#include "card_script.h"

namespace c10971759 {

constexpr Passcode id = 10971759;

static bool is_level_3_insect(Card c) { return c.GetLevel() == 3 && c.IsRace(RACE_INSECT); }

static bool sptg(const Call& call) {
  Query insects =
      Own(call.tp, LOCATION_GRAVE).Where(is_level_3_insect).Where(step::Summonable(call));
  if (call.IsProbe()) return step::CanTargetWithRoom(call, insects, 2);
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, insects, 2);
}

static void spop(const Call& call) {
  step::SummonTogether(call, step::TargetsWithRoom(call), step::ForceNegateOnArrival);
}

static bool costfilter(Card c) {
  return c.IsType(TYPE_XYZ) && c.GetRank() != 3 && c.IsAbleToRemoveAsCost() &&
         aux::SpElimFilter(c, {.faceup = true});
}

static bool lvcost(const Call& call) {
  Card c = call.Handler();
  Query xyz_monsters = Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(costfilter);
  if (call.IsProbe()) return c.IsAbleToRemoveAsCost() && Duel::IsExistingMatchingCard(xyz_monsters);
  Card xyz = step::SelectOne(call.tp, HINTMSG_REMOVE, xyz_monsters);
  call.e.SetLabel(xyz.GetRank());
  Duel::Remove(Group::FromCards({xyz, c}), POS_FACEUP, REASON_COST);
  return true;
}

static Query insects_on_field(Player tp) {
  return Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter(is_level_3_insect));
}

static bool lvtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(insects_on_field(call.tp));
}

static void lvop(const Call& call) {
  for (Card insect : Duel::GetMatchingGroup(insects_on_field(call.tp))) {
    step::Give(call.Handler(), insect, EFFECT_CHANGE_LEVEL, call.e.GetLabel(),
               RESETS_STANDARD_PHASE_END);
  }
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_INSECT); }, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(lvcost)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10971759
