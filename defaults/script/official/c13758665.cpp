// Once per turn, while you control a face-up Spellcaster monster, when your opponent's Trap effect
// resolves: negate it, and if you do, destroy that card.
#include "card_script.h"

namespace c13758665 {

constexpr Passcode id = 13758665;

static bool negcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card m) {
               return m.IsRace(RACE_SPELLCASTER);
             }))) &&
         call.rp == call.Opponent() && call.re.IsTrapEffect() && Duel::IsChainDisablable(call.ev);
}

static void negop(const Call& call) {
  Card negated = call.re.GetHandler();
  if (Duel::NegateEffect(call.ev) && negated.IsRelateToEffect(call.re)) {
    Duel::Destroy(negated, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVING)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_SZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13758665
