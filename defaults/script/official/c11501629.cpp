// Once per turn, when face-up FIRE monsters you control would be destroyed by a card effect, place
// 1 counter on this card for each of them. During the Standby Phase: you can send this card to the
// Graveyard; inflict 1000 damage to your opponent for each counter it had.
#include "card_script.h"

namespace c11501629 {

constexpr Passcode id = 11501629;
constexpr CounterKind kCounter{0x2d};

// A card of the event that counts: about to be destroyed by an effect, face-up in the player's
// Monster Zone. The operation runs once the resolving link is done, when the cards have left, and
// counts its own event's cards as they were then: a later destruction of the same resolution must
// not change what an earlier one loads.
static bool counted(Card c, Player tp) {
  if (!c.IsReason(REASON_EFFECT)) return false;
  if (c.IsOnField()) {
    return c.IsLocation(LOCATION_MZONE) && c.IsFaceup() && c.IsControler(tp) &&
           c.IsAttribute(ATTRIBUTE_FIRE);
  }
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP) &&
         c.IsPreviousControler(tp) && c.IsPreviousAttributeOnField(ATTRIBUTE_FIRE);
}

static int count_of(const Call& call) {
  return call.eg.FilterCount([tp = call.tp](Card c) { return counted(c, tp); });
}

static bool ctcon(const Call& call) {
  int count = count_of(call);
  return count >= 1 && call.Handler().IsCanAddCounter(kCounter, count);
}

static void ctop(const Call& call) { call.Handler().AddCounter(kCounter, count_of(call)); }

static bool damcon(const Call&) { return Duel::IsPhase(PHASE_STANDBY); }

static bool damcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToGraveAsCost();
  call.e.SetLabel(c.GetCounter(kCounter));
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().GetCounter(kCounter) > 0;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), call.e.GetLabel() * 1000);
}

static void damop(const Call&) { step::DamageTargetPlayer(); }

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  Activation(c).Register();
  Watcher(c, LOCATION_SZONE, EVENT_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(ctcon)
      .SetOperation(ctop)
      .Register();
  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetHintTiming(TIMING_STANDBY_PHASE)
      .SetCondition(damcon)
      .SetCost(damcost)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11501629
