// When a Psychic monster you control is destroyed by battle with an opponent's attacking monster:
// destroy that attacking monster, and if you do, gain Life Points equal to its ATK.
#include "card_script.h"
#include "families/battle_aftermath.h"

namespace c23323812 {

constexpr Passcode id = 23323812;

// The destroyed monster is kept as the battle sends it on: one that has moved on since (banished
// from the Graveyard by an earlier link's cost, say) still counts as the player's Psychic, as it
// left.
static bool destroyed_psychic(Card c, Player tp) {
  return c.IsPreviousControler(tp) && c.IsPreviousRaceOnField(RACE_PSYCHIC);
}

static bool condition(const Call& call) {
  return step::CountKeptEventCards(call) > 0 &&
         battle_aftermath::DestroyedByTheirAttacker(call, call.eg.GetFirst());
}

static bool target(const Call& call) {
  if (call.IsProbe()) return battle_aftermath::AimAtAttacker(call);
  battle_aftermath::AimAtAttacker(call);
  Duel::SetOperationInfo(CATEGORY_RECOVER,
                         Amount(call.tp, step::Found(Duel::GetAttacker()).GetAttack()));
  return true;
}

static void activate(const Call& call) {
  Card attacker = battle_aftermath::TheirAttacker(call);
  if (attacker && Duel::Destroy(attacker, REASON_EFFECT) > 0) {
    Duel::Recover(call.tp, attacker.GetPreviousAttackOnField(), REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Effect strike = Activation(c, EVENT_BATTLE_DESTROYED)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_DESTROY | CATEGORY_RECOVER)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCondition(condition)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(strike, destroyed_psychic);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23323812
