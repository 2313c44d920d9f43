// Activate only while you control a face-up 58932615: return all other face-up Elemental HERO
// monsters on the field to the hand.
#include "families/hero.h"

namespace c27191436 {

// Clears the other face-up Elemental HERO monsters from both sides of the field. Probe,
// declaration and resolution share one query, run afresh each time, so the cards moved are those
// that match at resolution, not those declared.
constexpr Passcode id = 27191436;
constexpr Passcode kKeeper = 58932615;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(kKeeper);
  }));
}

static Query returned() {
  return Both(LOCATION_MZONE).Where([](Card c) {
    // The code check spares each copy of kKeeper, the opponent's included.
    return c.IsFaceup() && c.IsSetCard(SET_ELEMENTAL_HERO) && !c.IsCode(kKeeper) &&
           c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned());
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(Duel::GetMatchingGroup(returned())));
  return true;
}

// kKeeper is not looked for again here, so its leaving after activation does not stop the return.
static void activate(const Call&) {
  Duel::SendtoHand(Duel::GetMatchingGroup(returned()), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kKeeper},
          .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c27191436
