// When your opponent activates a card, while you control a face-up Defense Position Karakuri
// monster: negate the activation, and if you do, destroy that card.
#include "families/karakuri.h"

namespace c2924048 {

constexpr Passcode id = 2924048;

static bool condition(const Call& call) {
  return call.ep != call.tp &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsPosition(POS_FACEUP_DEFENSE) && karakuri::Is(c);
         })) &&
         aux::CanNegateCard(call);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING).SetCondition(condition).Does(action::NegateAndDestroy()).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KARAKURI}};
}

}  // namespace c2924048
