// Target 1 monster on the field: until the end of this turn, it cannot be Tributed, nor used as
// Fusion, Synchro or Xyz material. If this Set card on your field is destroyed by your opponent's
// card effect and sent to the Graveyard: you can add 1 Duston monster from your Deck to your hand.
#include "card_script.h"
#include "families/duston.h"

namespace c25700114 {

constexpr Passcode id = 25700114;

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, Both(LOCATION_MZONE));
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  struct Ban {
    EffectCode code;
    int description;
    EffectFlag property;
  };
  for (Ban ban : {Ban{EFFECT_UNRELEASABLE_SUM, 3303, EFFECT_FLAG_CLIENT_HINT},
                  {EFFECT_UNRELEASABLE_NONSUM, 3303, EFFECT_FLAG_CLIENT_HINT},
                  {EFFECT_CANNOT_BE_FUSION_MATERIAL, 3309,
                   EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT},
                  {EFFECT_CANNOT_BE_SYNCHRO_MATERIAL, 3310,
                   EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT},
                  {EFFECT_CANNOT_BE_XYZ_MATERIAL, 3311,
                   EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT}}) {
    SingleEffect(call.Handler(), ban.code)
        .SetDescription(aux::SystemString(ban.description))
        .SetProperty(ban.property)
        .SetValue(1)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(tc);
  }
}

static bool thcon(const Call& call) {
  return call.rp != call.tp && duston::WasDestroyedFromYourField(call) &&
         call.Handler().IsPreviousPosition(POS_FACEDOWN);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(duston::Search())
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DUSTON}};
}

}  // namespace c25700114
