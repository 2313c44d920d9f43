// By the number of DARK monsters in your Graveyard. 1 or fewer: this card loses 400 ATK. 2 to 4: it
// gains 400 ATK. 5 or more: Tribute it to destroy all the opponent's face-down monsters.
#include "card_script.h"

namespace c19357125 {

constexpr Passcode id = 19357125;
constexpr int kEnoughToDestroy = 5;

static int count_dark(Player player) {
  return Duel::GetMatchingGroupCount(
      Own(player, LOCATION_GRAVE).Where([](Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }));
}

static int atkval(Effect, Card c) {
  int count = count_dark(c.GetControler());
  if (count <= 1) return -400;
  return count < kEnoughToDestroy ? 400 : 0;
}

static bool descon(const Call& call) {
  return !call.Handler().IsDisabled() && count_dark(call.tp) >= kEnoughToDestroy;
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(descon)
      .SetCost(Cost::SelfTribute)
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE, &Card::IsFacedown)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19357125
