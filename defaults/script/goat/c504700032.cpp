// While this card is face-up on the field, each monster of your opponent's that attacks has its ATK
// halved, from its attack on, for as long as it stays face-up on the field. During each of your
// Standby Phases, pay 2000 Life Points or destroy this card.
#include "families/goat.h"

namespace c504700032 {

constexpr Passcode id = 504700032;

static bool condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

// The attacking monster of the opponent's, face-up in a Monster Zone, if there is one. The
// battle's records still name an attacker that has left the field since: one that came back is a
// new card that declared no attack.
static Card recordable(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (!attacker || !attacker.IsRelateToBattle() || !attacker.IsControler(call.Opponent()) ||
      !attacker.IsFaceup() || !attacker.IsLocation(LOCATION_MZONE)) {
    return Card();
  }
  return attacker;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  call.e.GetLabelObject<Group>().Clear();
  Card attacker = recordable(call);
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(attacker ? Group(attacker) : Group()));
  return true;
}

// Whether this copy, in its life on the field, flagged the monster in the monster's present life:
// the flag holds the field id of the copy that gave it.
static bool flagged_by(Card monster, Card c) {
  std::vector<int> copies = monster.GetFlagEffectLabels(id);
  return std::ranges::find(copies, c.GetRealFieldID()) != copies.end();
}

// Records the attacking monster of the opponent's.
static void operation(const Call& call) {
  Card attacker = recordable(call);
  if (!attacker) return;
  call.e.GetLabelObject<Group>().AddCard(attacker);
  if (!flagged_by(attacker, call.Handler())) {
    attacker.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD,
                                {.label = call.Handler().GetRealFieldID()});
  }
}

static bool atktg(Effect e, Card c) {
  return flagged_by(c, e.GetHandler()) && e.GetLabelObject<Group>().IsContains(c);
}

static int atkval(Effect, Card c) { return Half(c.GetAttack()); }

static bool mtcon(const Call& call) { return Duel::GetTurnPlayer() == call.tp; }

static void mtop(const Call& call) {
  if (Duel::CheckLPCost(call.tp, 2000) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    Duel::PayLPCost(call.tp, 2000);
  } else {
    Duel::Destroy(call.Handler(), REASON_COST);
  }
}

static void initial_effect(Card c) {
  Group recorded;

  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_CAL)
      .SetHintTiming(TIMING_NONE, TIMING_DAMAGE_CAL)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .SetLabelObject(recorded)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetOperation(operation)
      .SetLabelObject(recorded)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_SET_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget(atktg)
      .SetValue(atkval)
      .SetLabelObject(recorded)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCountLimit(1)
      .SetCondition(mtcon)
      .SetOperation(mtop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700032
