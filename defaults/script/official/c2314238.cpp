// If you control CARD_DARK_MAGICIAN: destroy all Spells and Traps the opponent controls.
#include "card_script.h"

namespace c2314238 {

constexpr Passcode id = 2314238;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsCode(CARD_DARK_MAGICIAN); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(cfilter));
}

static Query victims(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler());
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).Does(action::DestroyAll(victims)).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_DARK_MAGICIAN}};
}

}  // namespace c2314238
