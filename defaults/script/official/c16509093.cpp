// Once per turn: change this card to face-down Defense Position. When flipped face-up: it gains 300
// ATK and DEF until the end of the turn.
#include "card_script.h"
#include "families/flip_cycle.h"

namespace c16509093 {

constexpr Passcode id = 16509093;

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 300, RESETS_STANDARD_DISABLE_PHASE_END);
  step::Give(c, c, EFFECT_UPDATE_DEFENSE, 300, RESETS_STANDARD_DISABLE_PHASE_END);
}

static void initial_effect(Card c) {
  flip_cycle::AddTurnSet(c, id);

  ForcedTrigger(c, EVENT_FLIP).SetDescription(aux::Stringid(id, 1)).SetOperation(atkop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16509093
