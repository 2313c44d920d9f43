// Activate this card only while you control a face-up Galaxy Xyz Monster, by discarding 1 card:
// draw 2 cards. For the rest of this turn, any damage your opponent takes is halved. You can only
// activate 1 card with this card's name per turn.
#include "families/photon.h"

namespace c20349913 {

constexpr Passcode id = 20349913;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_GALAXY) && c.IsType(TYPE_XYZ);
  }));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 2);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 2);
}

static int halved(Effect, Effect, int amount) { return amount / 2; }

static void activate(const Call& call) {
  step::DrawTargetPlayer();
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::Opponent)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(halved)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(Cost::DiscardOther())
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GALAXY}};
}

}  // namespace c20349913
