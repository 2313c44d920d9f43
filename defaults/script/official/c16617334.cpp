// When a card or effect is activated that would inflict damage to you (Quick Effect): you can
// discard this card; you take no damage from that effect. During the Main Phase (Quick Effect): you
// can discard this card, then target 1 face-up Performapal or Odd-Eyes card you control; it cannot
// be destroyed by battle or card effects this turn.
#include "families/performapal.h"

namespace c16617334 {

constexpr Passcode id = 16617334;

static int no_damage_from_link(Effect e, Effect, int amount, Reason reason) {
  return aux::DealtByAnsweredLink(e, reason) ? 0 : amount;
}

static void damop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::You)
      .SetLabel(Duel::GetChainInfo(call.ev).chain_id)
      .SetValue(no_damage_from_link)
      .SetReset(RESET_CHAIN)
      .RegisterFor(call.tp);
}

static bool indtg(const Call& call) {
  Query shielded = Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && performapal::IsOrOddEyes(c);
  });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, shielded);
}

static void indop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::MakeIndestructible(call.Handler(), tc, aux::SystemString(3008));
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(aux::damcon1)
      .SetCost(Cost::SelfDiscard)
      .SetOperation(damop)
      .Register();

  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCondition([](const Call&) { return Duel::IsMainPhase(); })
      .SetCost(Cost::SelfDiscard)
      .SetTarget(indtg)
      .SetOperation(indop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL, SET_ODD_EYES}};
}

}  // namespace c16617334
