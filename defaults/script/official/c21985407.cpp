// During the Main Phase (Quick Effect): you can activate 1 of these effects; target 1 face-up Level
// 7 LIGHT Dragon monster you control and return it to the hand, or Special Summon 1 Level 7 LIGHT
// Dragon monster from your hand. You can use only 1 effect of this card's name per turn, and only
// once that turn.
#include "families/starry_knight.h"

namespace c21985407 {

constexpr Passcode id = 21985407;

static bool in_main_phase(const Call&) { return Duel::IsMainPhase(); }

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && starry_knight::IsLevel7LightDragon(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, returnable(call));
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Duel::SendtoHand(tc, REASON_EFFECT);
  Duel::ConfirmCards(call.Opponent(), tc);
}

static void initial_effect(Card c) {
  Activation(c).SetDescription(aux::Stringid(id, 0)).SetHintTiming(TIMING_MAIN_END).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition(in_main_phase)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Summon(starry_knight::DragonsInHand))
      .SetHintTiming(TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition(in_main_phase)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21985407
