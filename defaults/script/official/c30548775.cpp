// When a Fusion Summoned Fusion Monster is destroyed and sent to the Graveyard: you can target 1
// monster in your Graveyard that was used as material for it; Special Summon it.
#include "card_script.h"

namespace c30548775 {

constexpr Passcode id = 30548775;

static bool destroyed_fusion(Card c) {
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_DESTROY) &&
         c.IsType(TYPE_FUSION) && c.IsFusionSummoned();
}

static bool spcon(const Call& call) { return call.eg.IsExists(destroyed_fusion); }

static Query materials(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([eg = call.eg](Card c) {
        // A material of an earlier summon of the same monster names it too, but is no longer
        // among its materials.
        Card fusion = c.GetReasonCard();
        return c.IsReason(REASON_FUSION) && fusion && eg.IsContains(fusion) &&
               fusion.GetMaterial().IsContains(c);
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
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30548775
