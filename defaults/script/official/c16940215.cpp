// When your opponent activates a Spell or Trap Card (Quick Effect): you can Tribute this card and 1
// other Naturia monster; negate the activation, and if you do, destroy that card.
#include "families/naturia.h"

namespace c16940215 {

constexpr Passcode id = 16940215;

static bool not_battle_destroyed(Card c) { return !c.IsStatus(STATUS_BATTLE_DESTROYED); }

static TributeOptions other(Card c) {
  return {.filter = [](Card t) { return naturia::IsMonster(t) && not_battle_destroyed(t); },
          .except = c};
}

static bool cost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsReleasable() && not_battle_destroyed(c) &&
           Duel::CheckReleaseGroupCost(call.tp, other(c));
  }
  Group tributes = Duel::SelectReleaseGroupCost(call.tp, other(c));
  tributes.AddCard(c);
  Duel::Release(tributes, REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(aux::ByOpponent(aux::CanNegateCard))
      .SetCost(Cost::Replaceable(cost))
      .Does(action::NegateAndDestroy())
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c16940215
