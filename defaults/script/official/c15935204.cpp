// If a Psychic monster other than this card destroys an opponent's monster by battle (not a token):
// you can put that monster on the top of its owner's Deck instead of sending it to the Graveyard.
// If this card is destroyed other than by battle: its controller takes damage equal to its ATK.
#include "card_script.h"

namespace c15935204 {

constexpr Passcode id = 15935204;

// The opposing monster, not a token, that fell to a Psychic monster other than this one.
static bool fell_to_psychic(Card victim, Card victor, Card self, Player tp) {
  return victim && !victim.IsType(TYPE_TOKEN) && victim.IsStatus(STATUS_BATTLE_DESTROYED) &&
         victim.IsControler(tp.Opponent()) && victor && victor != self &&
         victor.IsRace(RACE_PSYCHIC);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.GetDestination() == LOCATION_GRAVE && c.IsReason(REASON_BATTLE);
  return true;
}

static void repop(const Call& call) {
  Duel::SendtoDeck(call.Handler(), SEQ_DECKTOP, REASON_EFFECT);
}

static void battled(const Call& call) {
  Card self = call.Handler();
  Card attacker = Duel::GetAttacker(), defender = Duel::GetAttackTarget();
  Card victim;
  if (fell_to_psychic(attacker, defender, self, call.tp)) {
    victim = attacker;
  } else if (fell_to_psychic(defender, attacker, self, call.tp)) {
    victim = defender;
  } else {
    return;
  }
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Watcher(self, EFFECT_SEND_REPLACE)
      .SetTarget(reptg)
      .SetOperation(repop)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE)
      .RegisterOn(victim);
}

// The player who controlled the card is stored while it still lies where it was destroyed: under
// rules where its trigger follows it, it may move on before the trigger is activated.
static bool damcon(const Call& call) {
  Card c = call.Handler();
  if (c.IsReason(REASON_BATTLE)) return false;
  call.e.SetLabel(c.GetPreviousControler());
  return true;
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.e.GetLabel<Player>(), call.Handler().GetAttack());
}

static void damop(const Call&) { step::DamageTargetPlayer(); }

static void initial_effect(Card c) {
  Watcher(c, LOCATION_MZONE, EVENT_BATTLED).SetOperation(battled).Register();

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15935204
