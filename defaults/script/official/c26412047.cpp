// Destroy the 1 Attack Position monster on the field that has the highest ATK (your choice, if
// tied).
#include "card_script.h"

namespace c26412047 {

// Target and resolution each call strongest(), so the victim is worked out afresh when the effect
// resolves, not carried over from activation.
constexpr Passcode id = 26412047;

static bool desfilter(Card c) { return c.IsPosition(POS_FACEUP_ATTACK); }

static Query attackers() { return Both(LOCATION_MZONE).Where(desfilter); }

// Returns every card tied for the top: ATK 1800, 2500 and 2500 gives a group of two.
static Group strongest() {
  return Duel::GetMatchingGroup(attackers()).GetMaxGroup(&Card::GetAttack).cards;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(attackers());
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = strongest(), .count = 1});
  return true;
}

static void activate(const Call& call) {
  Group victim = strongest();
  // Only a tie prompts the activating player; a single strongest monster goes straight to Destroy.
  if (victim.size() > 1) {
    victim = step::Select(call.tp, HINTMSG_DESTROY, victim);
    Duel::HintSelection(victim);
  }
  Duel::Destroy(victim, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_DESTROY).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26412047
