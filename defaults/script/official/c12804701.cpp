// Gain 1000 Life Points for each different name among the face-up Aroma monsters you control. You
// can banish this card from your Graveyard, then target 1 Aroma card in your Graveyard: Special
// Summon it, but banish it when it leaves the field, then gain 500 Life Points. Only one of these
// effects once per turn.
#include "card_script.h"
#include "families/aroma.h"

namespace c12804701 {

constexpr Passcode id = 12804701;
constexpr Timing kTiming = TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E;

static Group members(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where(aroma::IsFaceupMonster));
}

static bool rectg(const Call& call) {
  Group found = members(call.tp);
  if (call.IsProbe()) return !found.empty();
  aroma::DeclareGain(call.tp, 1000 * found.GetClassCount(&Card::GetCode));
  return true;
}

static void recop(const Call& call) {
  Group found = members(call.tp);
  if (found.empty()) return;
  Duel::Recover(call.tp, 1000 * found.GetClassCount(&Card::GetCode), REASON_EFFECT);
}

static bool sptg(const Call& call) {
  Query revivable = Own(call.tp, LOCATION_GRAVE).Where(aroma::IsMember);
  if (call.IsProbe()) return step::TargetToSummon(call, revivable) && step::HasRoom(call.tp);
  step::TargetToSummon(call, revivable);
  aroma::DeclareGain(call.tp, 500);
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  step::BanishOnLeaving(call.Handler(), tc);
  Duel::BreakEffect();
  Duel::Recover(call.tp, 500, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetHintTiming(TIMING_NONE, kTiming)
      .SetCountLimit(1, id)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, kTiming)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AROMA}}; }

}  // namespace c12804701
