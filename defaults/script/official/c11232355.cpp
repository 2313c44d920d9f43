// Pay 1000 Life Points, then target 1 Set card in the opponent's Spell & Trap Zone: destroy it. In
// the End Phase, if you control no other Psychic monster: destroy this card.
#include "card_script.h"

namespace c11232355 {

constexpr Passcode id = 11232355;

static bool is_psychic(Card c) { return c.IsFaceup() && c.IsRace(RACE_PSYCHIC); }

static bool selfdescon(const Call& call) {
  return !Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(is_psychic).Except(call.Handler()));
}

static void selfdesop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::Destroy(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::PayLP(1000))
      .Does(action::DestroyFacedownTarget(Theirs(LOCATION_SZONE)))
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(selfdescon)
      .Does(action::DestroySelf())
      .SetOperation(selfdesop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11232355
