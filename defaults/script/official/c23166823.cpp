// You can only Special Summon a card of this name once per turn. Pendulum Scale: you cannot
// Pendulum Summon monsters, except Ritual Beast and Zefra monsters. This effect cannot be negated.
// Monster effect: if this card is Normal or Pendulum Summoned: you can add 1 face-up Zefra Pendulum
// monster, except a card of this name, from your Extra Deck to your hand.
#include "families/zefra.h"

namespace c23166823 {

constexpr Passcode id = 23166823;

static bool recovered(Card c) {
  return c.IsFaceup() && c.IsPendulumMonster() && zefra::Is(c) && !c.IsCode(id);
}

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);
  Pendulum::AddProcedure(c);
  zefra::AddPendulumLock(c, SET_RITUAL_BEAST);

  Effect recovery =
      OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
          .Does(action::Search(Yours(LOCATION_EXTRA, recovered), action::Chosen::kForNoPlayer))
          .SetCategory(CATEGORY_TOHAND)
          .Register();
  recovery.Clone()
      .SetCode(EVENT_SPSUMMON_SUCCESS)
      .SetCondition([](const Call& call) { return call.Handler().IsPendulumSummoned(); })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_RITUAL_BEAST, SET_ZEFRA}};
}

}  // namespace c23166823
