// Your opponent cannot target the listed monsters you control with card effects, nor destroy them
// with card effects. Once per turn, while you control one of them face-up: you can draw 2 cards.
#include "families/sacred_beast.h"

namespace c13301895 {

constexpr Passcode id = 13301895;
constexpr Passcode kFourth = 43378048;

static bool shielded(Effect, Card c) {
  return c.IsCode(
      {sacred_beast::kTrio[0], sacred_beast::kTrio[1], sacred_beast::kTrio[2], kFourth});
}

static bool by_opponent(Effect e, Effect, Player destroyer) {
  return destroyer != e.GetHandlerPlayer();
}

static bool drcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && shielded({}, c); }));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Effect untargetable = FieldEffect(c, LOCATION_FZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
                            .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                            .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
                            .SetTarget(shielded)
                            .SetValue(aux::tgoval)
                            .Register();
  untargetable.Clone().SetCode(EFFECT_INDESTRUCTABLE_EFFECT).SetValue(by_opponent).Register();

  Ignition(c, LOCATION_FZONE)
      .SetCountLimit(1, id)
      .SetCondition(drcon)
      .Does(action::DrawIfRelated(2))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {sacred_beast::kTrio[0], sacred_beast::kTrio[1], sacred_beast::kTrio[2],
                           kFourth}};
}

}  // namespace c13301895
