// If an Aquaactress monster is in your Graveyard: target 1 face-up monster; until the end of this
// turn its effects are negated, its ATK and DEF become 100, and it is unaffected by the effects of
// the other player's cards.
#include "families/aquaactress.h"

namespace c28325165 {

constexpr Passcode id = 28325165;

static bool condition(const Call& call) {
  auto member = [](Card c) { return aquaactress::IsMember(c) && c.IsMonsterCard(); };
  return aux::StatChangeDamageStepCondition() &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(member));
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_TARGET,
                                Both(LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool efilter(Effect e, Effect applying) {
  return applying.GetOwnerPlayer() != e.GetOwnerPlayer();
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::NegateWithLinks(c, tc, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, 100, RESETS_STANDARD_PHASE_END);
  step::Give(c, tc, EFFECT_SET_DEFENSE_FINAL, 100, RESETS_STANDARD_PHASE_END);
  Effect immunity = SingleEffect(c, EFFECT_IMMUNE_EFFECT)
                        .SetDescription(aux::SystemString(3110))
                        .SetProperty(EFFECT_FLAG_SINGLE_RANGE | EFFECT_FLAG_CLIENT_HINT)
                        .SetRange(LOCATION_MZONE)
                        .SetValue(efilter)
                        .SetReset(RESETS_STANDARD_PHASE_END);
  tc.RegisterEffect(immunity);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DISABLE | CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AQUAACTRESS}};
}

}  // namespace c28325165
