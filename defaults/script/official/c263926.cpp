// Cannot be Normal or Special Summoned while you control a monster. If you control no monster, you
// can Special Summon this card from your hand in Attack Position. If another monster is Normal,
// Flip or Special Summoned to your field: destroy this card.
#include "card_script.h"

namespace c263926 {

constexpr Passcode id = 263926;

static bool sumcon(Effect e) {
  return Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_MZONE) > 0;
}

static bool spcon(const Call& call) { return !sumcon(call.e); }

static bool descon(const Call& call) {
  Card c = call.Handler();
  return call.eg.IsExists([c, tp = call.tp](Card m) { return m != c && m.IsControler(tp); });
}

static bool destg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.HasFlagEffect(id);
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_CHAIN);
  return step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_SUMMON)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(sumcon)
      .Register();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(sumcon)
      .Register();

  FreeProcedure(c, LOCATION_HAND, spcon)
      .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(POS_FACEUP_ATTACK, Side::You)
      .SetValue(1)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroySelf)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c263926
