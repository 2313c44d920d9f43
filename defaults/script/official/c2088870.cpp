// FLIP: Destroy all face-up monsters on the field, except Worm Reptiles. This card gains 500 ATK
// for each Worm Reptile in your Graveyard.
#include "families/worm.h"

namespace c2088870 {

constexpr Passcode id = 2088870;

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(worm::Outsiders())));
  return true;
}

static void desop(const Call&) {
  Duel::Destroy(Duel::GetMatchingGroup(worm::Outsiders()), REASON_EFFECT);
}

static int atkval(Effect, Card c) {
  return 500 *
         Duel::GetMatchingGroupCount(Own(c.GetControler(), LOCATION_GRAVE).Where(worm::IsReptile));
}

static void initial_effect(Card c) {
  FlipEffect(c).SetCategory(CATEGORY_DESTROY).SetTarget(destg).SetOperation(desop).Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WORM}}; }

}  // namespace c2088870
