// During each of your Standby Phases, place 1 counter on this card. When this card is destroyed,
// inflict 400 damage for each counter that was on it: to the controller of the monster that
// destroyed it by battle, or to the player who destroyed it otherwise.
#include "card_script.h"

namespace c504700065 {

constexpr Passcode id = 504700065;
constexpr CounterKind kCounter{0x29};
constexpr int kEach = 400;

static bool ctcon(const Call& call) { return Duel::GetTurnPlayer() == call.tp; }

static bool cttg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_COUNTER, {.count = 1, .player = PLAYER_0, .param = 0x29});
}

static void ctop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) c.AddCounter(kCounter, 1);
}

// Just before the card leaves the field otherwise than by battle: how many counters it held.
static void recordop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsBattleDestroyed()) call.e.SetLabel(c.GetCounter(kCounter));
}

static bool battlecon(const Call& call) {
  Card c = call.Handler();
  if (!c.IsBattleDestroyed()) return false;
  int count = c.GetCounter(kCounter);
  call.e.SetLabel(count);
  return count > 0;
}

static bool battletg(const Call& call) {
  if (call.IsProbe()) return true;
  Card other =
      Duel::GetAttacker() == call.Handler() ? Duel::GetAttackTarget() : Duel::GetAttacker();
  int damage = call.e.GetLabel() * kEach;
  // Its controller in the battle, as the battle tells it: one that has moved on since, by the cost
  // of its own trigger say, no longer tells of itself who controlled it.
  Player player = step::BattleSideOf(other);
  return step::AimAtPlayer(CATEGORY_DAMAGE, player, damage);
}

// The record holds the count of the card's last departure from the field; a card destroyed
// elsewhere (in the hand, say) left no counters there, and reads none of an earlier stay.
static bool otherwisecon(const Call& call) {
  Card c = call.Handler();
  if (c.IsBattleDestroyed() || !c.IsPreviousLocation(LOCATION_ONFIELD)) return false;
  int count = call.e.GetLabelObject<Effect>().GetLabel();
  call.e.SetLabel(count);
  return count > 0;
}

// Destroyed by the rules, the card was destroyed by nobody, and nobody takes the damage.
static bool otherwisetg(const Call& call) {
  if (call.IsProbe() || !call.rp.IsReal()) return true;
  int damage = call.e.GetLabel() * kEach;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.rp, damage);
}

static void damop(const Call&) {
  if (Duel::GetChainInfo().target_player.IsReal()) step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetCountLimit(1)
      .SetCondition(ctcon)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();
  Effect record = Watcher(c, EVENT_LEAVE_FIELD_P)
                      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                      .SetOperation(recordop)
                      .Register();
  Effect battle = ForcedTrigger(c, EVENT_BATTLED)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_DAMAGE)
                      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
                      .SetCondition(battlecon)
                      .SetTarget(battletg)
                      .SetOperation(damop)
                      .Register();
  battle.Clone()
      .SetCode(EVENT_DESTROYED)
      .SetLabelObject(record)
      .SetCondition(otherwisecon)
      .SetTarget(otherwisetg)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700065
