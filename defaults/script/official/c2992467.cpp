// Cannot be Fusion, Synchro or Xyz Material, and cannot be Tributed. If sent to the Graveyard as
// Link Material, up to twice per turn by name: Special Summon it in Defense Position to the field
// of the opponent of the player who used it. While it is there, its controller's hand is revealed.
#include "card_script.h"
#include "families/material_rules.h"

namespace c2992467 {

constexpr Passcode id = 2992467;

static bool spcon(const Call& call) { return material_rules::SentToGraveFor(call, REASON_LINK); }

static bool sptg(const Call& call) {
  return call.IsProbe() || step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, call.tp);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  SummonOptions across = {.to = call.rp.Opponent(), .position = POS_FACEUP_DEFENSE};
  if (Duel::SpecialSummonStep(c, call.tp, across)) {
    c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::cannotmatfilter({SUMMON_TYPE_FUSION, SUMMON_TYPE_SYNCHRO, SUMMON_TYPE_XYZ}))
      .Register();

  SingleEffect(c, EFFECT_UNRELEASABLE_SUM)
      .WhileIn(LOCATION_MZONE)
      .SetValue(1)
      .RegisterWithClones({EFFECT_UNRELEASABLE_NONSUM});

  ForcedTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(2, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_PUBLIC)
      .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
      .SetCondition([](Effect e) { return e.GetHandler().HasFlagEffect(id); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2992467
