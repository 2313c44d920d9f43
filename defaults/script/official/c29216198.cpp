// FLIP: change the battle positions of all face-up monsters that the opponent controls.
#include "card_script.h"

namespace c29216198 {

// Registers a flip effect whose target step declares the opponent's face-up monsters and whose
// operation switches their positions, both using one shared query.
constexpr Passcode id = 29216198;

static Group monsters(const Call& call) {
  return Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_POSITION, TheCards(monsters(call)));
}

// The group is gathered again at resolution, so a monster turned face-down since the declaration
// is left alone.
static void operation(const Call& call) {
  Duel::ChangePosition(monsters(call),
                       {.faceup_attack = POS_FACEUP_DEFENSE, .faceup_defense = POS_FACEUP_ATTACK});
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29216198
