// Tribute 1 Reptile monster; Special Summon 1 Evolsaur monster from your Deck.
#include "families/evolsaur.h"

namespace c24362891 {

// Registers an activation that pays a Tribute and then summons from the Deck. The effect's label
// links the steps: cost sets it to 1, and target reads it to learn whether a Tribute is part of
// this check, then clears it.
constexpr Passcode id = 24362891;

static Query evolsaurs(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsSetCard(SET_EVOLSAUR); });
}

static bool cost(const Call& call) {
  call.e.SetLabel(1);
  // A full field does not rule the cost out: with 0 free zones the check goes on, and the count is
  // handed to the Tribute filter.
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  TributeOptions tributes = {.filter = evolsaur::ReptileTribute(call.tp, zones)};
  if (call.IsProbe()) return zones > -1 && Duel::CheckReleaseGroupCost(call.tp, tributes);
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributes), REASON_COST);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // Without the cost, no Tribute makes room.
    if (call.e.GetLabel() == 0 && !step::HasRoom(call.tp)) return false;
    // Cleared on the probe too, or a later check made without the cost would find a stale 1 and
    // skip the room test.
    call.e.SetLabel(0);
    return Duel::IsExistingMatchingCard(evolsaurs(call).Where(step::Summonable(call)));
  }
  call.e.SetLabel(0);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) { step::SummonOne(call, evolsaurs(call)); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_EVOLSAUR}};
}

}  // namespace c24362891
