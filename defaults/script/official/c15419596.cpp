// This card has an effect that depends on its Main Monster Zone. Leftmost: it gains 1000 ATK and
// DEF. Rightmost: it can make a second attack, on a monster, in each Battle Phase. Center: the
// opponent's effects cannot target or destroy it. The others: the effects of other monsters in its
// column cannot be activated.
#include "card_script.h"

namespace c15419596 {

constexpr Passcode id = 15419596;

static bool leftmost(Effect e) { return e.GetHandler().IsSequence(0); }
static bool rightmost(Effect e) { return e.GetHandler().IsSequence(4); }
static bool center(Effect e) { return e.GetHandler().IsSequence(2); }
static bool beside_center(Effect e) { return e.GetHandler().IsSequence({1, 3}); }

static bool actlimit(Effect e, Effect re) {
  Card rc = re.GetHandler();
  return rc.IsLocation(LOCATION_MZONE) && re.IsMonsterEffect() &&
         e.GetHandler().GetColumnGroup().IsContains(rc);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(leftmost)
      .SetValue(1000)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  SingleEffect(c, EFFECT_EXTRA_ATTACK_MONSTER)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(rightmost)
      .SetValue(1)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(center)
      .SetValue(aux::tgoval)
      .Register();
  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(center)
      .SetValue([](Effect e, Effect, Player rp) { return rp != e.GetHandlerPlayer(); })
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Both)
      .SetCondition(beside_center)
      .SetValue(actlimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15419596
