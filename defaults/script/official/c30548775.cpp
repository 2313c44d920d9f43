// When a Fusion Summoned Fusion Monster is destroyed and sent to the Graveyard: you can target 1
// monster in your Graveyard that was used as material for it; Special Summon it.
#include "card_script.h"

namespace c30548775 {

constexpr Passcode id = 30548775;

static bool destroyed_fusion(Card c) {
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_DESTROY) &&
         c.IsType(TYPE_FUSION) && c.IsFusionSummoned();
}

// Keeps, as the Fusion Monsters of the event are destroyed, the materials of the summons that
// ended there: a Fusion Monster that moves on before this link is made no longer shows them, and a
// material of an earlier summon of the same monster names it too. What was kept of another Fusion
// Monster stays.
static bool spcon(const Call& call) {
  Group destroyed = call.eg.Filter(destroyed_fusion);
  if (destroyed.empty()) return false;
  Group kept = call.e.GetLabelObject<Group>().Remove(
      [destroyed](Card c) { return destroyed.IsContains(c.GetReasonCard()); });
  for (Card fusion : destroyed) kept = kept.Merge(fusion.GetMaterial());
  call.e.SetLabelObject(kept);
  return true;
}

static Query materials(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([eg = call.eg, kept = call.e.GetLabelObject<Group>()](Card c) {
        return c.IsReason(REASON_FUSION) && eg.IsContains(c.GetReasonCard()) && kept.IsContains(c);
      })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.chkc || call.IsProbe()) return step::CanTargetWithRoom(call, materials(call));
  Group g = step::Target(call.tp, HINTMSG_SPSUMMON, materials(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(g));
  return true;
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::SummonTarget(call);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  OptionalTrigger(c, LOCATION_SZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(spcon)
      .SetLabelObject(Group())
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30548775
