// Choose 1: each face-up monster you control gains 200 ATK, or gains 500 DEF, until the end of the
// turn.
#include "families/goat_side_statistics.h"

namespace c504700134 {

constexpr Passcode id = 504700134;

static Query affected(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool target(const Call& call) {
  // The probe only asks whether a face-up monster is there to gain; no choice is put to the player
  // yet.
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(affected(call));
  // The choice falls at activation and waits in the label for operation: 0 is the ATK gain, 1 the
  // DEF gain.
  call.e.SetLabel(Duel::SelectOption(call.tp, {aux::Stringid(id, 0), aux::Stringid(id, 1)}));
  return true;
}

static void operation(const Call& call) {
  // Gathered anew at resolution: a monster turned face-up since activation gains too, one turned
  // face-down does not.
  Group monsters = Duel::GetMatchingGroup(affected(call));
  if (monsters.empty()) return;
  if (call.e.GetLabel() == 0) {
    goat_side_statistics::ChangeEach(call.Handler(), monsters, {EFFECT_UPDATE_ATTACK}, 200);
  } else {
    goat_side_statistics::ChangeEach(call.Handler(), monsters, {EFFECT_UPDATE_DEFENSE}, 500);
  }
}

static void initial_effect(Card c) {
  goat_side_statistics::SideActivation(c, affected)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700134
