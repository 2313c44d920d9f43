// At the start of your Battle Phase: you can place 1 counter on this card (max. 2). Once per turn,
// when an opponent's monster declares an attack, while this card has exactly 1 counter: you can
// negate the attack. While this card has exactly 2 counters: you can Tribute it; banish all other
// monsters on the field until the End Phase of your opponent's second turn after this effect's
// activation.
#include "families/performapal.h"

namespace c220414 {

constexpr Passcode id = 220414;
constexpr CounterKind kCounter = CounterKind{0x14a};

static int counters(const Call& call) { return call.Handler().GetCounter(kCounter); }

static bool ctcon(const Call& call) { return Duel::IsTurnPlayer(call.tp) && counters(call) < 2; }

static void ctop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) c.AddCounter(kCounter, 1);
}

static bool negcon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  return attacker && !attacker.IsControler(call.tp) && counters(call) == 1;
}

static Query banishable(const Call& call) {
  return Both(LOCATION_MZONE).Where(&Card::IsAbleToRemove).Except(call.Handler());
}

static bool rmtg(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(banishable(call));
  if (call.IsProbe()) return !monsters.empty();
  Duel::SetOperationInfo(
      CATEGORY_REMOVE,
      {.cards = monsters, .count = monsters.size(), .player = call.tp, .param = LOCATION_MZONE});
  return true;
}

// Asked at each End Phase while they are away: the opponent's first End Phase only marks the
// return, and the monsters come back at the second.
static bool returns_now(const Group&, const Call& due) {
  if (Duel::IsTurnPlayer(due.tp)) return false;
  std::vector<int> labels = due.e.GetLabels();
  if (labels.size() >= 2 && labels[1] == 1) return true;
  due.e.SetLabel({labels.empty() ? 0 : labels[0], 1});
  return false;
}

static void rmop(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsAbleToRemove));
  aux::RemoveUntil(monsters, REASON_EFFECT, call,
                   {.phase = PHASE_END,
                    .flag = id,
                    .operation = aux::DefaultFieldReturnOp,
                    .condition = returns_now,
                    .reset = RESET_PHASE | PHASE_END | RESET_OPPO_TURN,
                    .reset_count = 2});
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  c.SetCounterLimit(kCounter, 2);

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE | PHASE_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetCountLimit(1)
      .SetCondition(ctcon)
      .SetOperation(ctop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetOperation([](const Call&) { Duel::NegateAttack(); })
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_REMOVE)
      .SetCondition([](const Call& call) { return counters(call) == 2; })
      .SetCost(Cost::SelfTribute)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c220414
