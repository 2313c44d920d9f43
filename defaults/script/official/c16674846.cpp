// During your opponent's turn, when you would take battle damage: you take no battle damage from
// that battle, then you can add 1 Warrior Tuner with 1500 or less DEF from your Graveyard to your
// hand.
#include "card_script.h"
#include "families/attack_answers.h"

namespace c16674846 {

constexpr Passcode id = 16674846;

static bool condition(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && attack_answers::AboutToBeHit(call);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static bool thfilter(Card c) {
  return c.IsMonster() && c.IsType(TYPE_TUNER) && c.IsRace(RACE_WARRIOR) &&
         c.IsDefenseBelow(1500) && c.IsAbleToHand();
}

static void activate(const Call& call) {
  attack_answers::ShieldFromBattleDamage(call);
  Query tuners = Own(call.tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter(thfilter));
  step::OfferToHand(call.tp, aux::Stringid(id, 0), tuners);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCategory(CATEGORY_TOHAND)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16674846
