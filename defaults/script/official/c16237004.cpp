// 2 or more Level 3 monsters. If this card is Xyz Summoned, or a Trap that you own is banished
// face-up: target 1 of your banished Traps; attach it to this card. Detach any number of materials
// and target 1 of your DARK monsters of that Level, banished or in the Graveyard; Special Summon
// it, if this card is still on the field. Each once per turn by name.
#include "families/xyz_materials.h"

namespace c16237004 {

constexpr Passcode id = 16237004;

static bool is_faceup_trap(Card c) { return c.IsFaceup() && c.IsTrap(); }

static bool attachtg(const Call& call) {
  Query traps =
      Own(call.tp, LOCATION_REMOVED).Where(is_faceup_trap).Where(xyz_materials::Attachable(call));
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_ATTACH, traps);
}

static bool rmcon(const Call& call) {
  return call.eg.IsExists([&call](Card c) { return is_faceup_trap(c) && c.IsOwner(call.tp); });
}

static bool spfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_DARK) && c.HasLevel() && c.IsFaceup();
}

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
      .Where(spfilter)
      .Where(step::Summonable(call));
}

static std::vector<int> levels(const Call& call) {
  return Duel::GetTargetGroup(revivable(call)).GetClass(&Card::GetLevel);
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc)
    return step::HasRoom(call.tp) && Duel::IsExistingTarget(revivable(call));
  // No Level matches where the current link is not the one that detached.
  int level = Cost::Detached(call.e).size();
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON,
                                revivable(call).Where([level](Card c) { return c.IsLevel(level); }),
                                1, 1, call.tp);
}

static void spop(const Call& call) {
  if (step::RelatedSelf(call)) step::SummonTarget(call);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 3, .count = 2, .max = Xyz::InfiniteMats});

  Effect attach = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1, {id, 0})
                      .SetCondition([](const Call& call) { return call.Handler().IsXyzSummoned(); })
                      .SetTarget(attachtg)
                      .SetOperation(xyz_materials::AttachTarget)
                      .Register();
  attach.Clone()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O)
      .SetCode(EVENT_REMOVE)
      .SetRange(LOCATION_MZONE)
      .SetCondition(rmcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::DetachChoiceFromSelf(levels))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16237004
