// When an opponent's monster declares an attack: Tribute 1 32679370 you control; negate the attack,
// then add 1 Elemental HERO monster from your Deck to your hand.
#include "families/hero.h"

namespace c10759529 {

constexpr Passcode id = 10759529;
constexpr Passcode kTributed = 32679370;

static bool condition(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && c.IsSetCard(SET_ELEMENTAL_HERO);
  });
}

static void activate(const Call& call) {
  Duel::NegateAttack();
  step::AddToHand(call.tp, searched(call).Where(&Card::IsAbleToHand));
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(condition)
      .SetCost(Cost::Tribute(1, [](Card m) { return m.IsCode(kTributed); }))
      .Does(action::Search(searched, action::Chosen::kForNoPlayer))
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c10759529
