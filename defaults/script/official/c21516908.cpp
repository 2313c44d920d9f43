// 1 Tuner + 1 or more non-Tuner monsters. You can Tribute this card; the Levels of all face-up
// monsters on the field rise by 1 until the end of this turn. If you control a face-up Speedroid
// Tuner, you can Special Summon this card from your Graveyard, then you cannot Special Summon
// monsters, except WIND monsters, for the rest of this turn. You can use this effect of this card's
// name only once per turn.
#include "families/speedroid.h"

namespace c21516908 {

constexpr Passcode id = 21516908;

static bool leveled(Card c) { return c.IsFaceup() && c.HasLevel(); }

static bool lvtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(leveled).Except(call.Handler()));
  }
  return true;
}

static void lvop(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(leveled))) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_LEVEL, 1, RESETS_STANDARD_PHASE_END);
  }
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && speedroid::Is(c) && c.IsType(TYPE_TUNER);
  }));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  step::SummonSelf(call);
  speedroid::LockToWind(call, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner()});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfTribute)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPEEDROID}};
}

}  // namespace c21516908
