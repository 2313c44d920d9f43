// A named Tuner + 1 or more non-Tuner monsters. If this card is Synchro Summoned: you can target 1
// card your opponent controls; return it to the hand. You can Tribute 1 Level 2 or lower monster;
// Special Summon this card from your Graveyard in Defense Position, but banish it when it leaves
// the field. You can use each effect of this card's name only once per turn.
#include "families/synchron.h"

namespace c286392 {

constexpr Passcode id = 286392;
constexpr Passcode kTuner = 9742784;

static bool thcon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static bool spcost(const Call& call) {
  return synchron::PayZoneFreeingTribute(call, [](Card c) { return c.IsLevelBelow(2); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::Summonable(call, {.position = POS_FACEUP_DEFENSE})(call.Handler());
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp, {.position = POS_FACEUP_DEFENSE}) > 0) {
    step::BanishOnLeaving(c, c);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  synchron::AddNamedTunerProcedure(c, kTuner, 1);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(action::ReturnTargetToHand(Theirs(LOCATION_ONFIELD)))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kTuner},
          .material = {kTuner},
          .material_setcode = {SET_SYNCHRON}};
}

}  // namespace c286392
