// Once per turn, when face-up FIRE monsters you control would be destroyed by a card effect, place
// 1 counter on this card for each of them. During the Standby Phase: you can send this card to the
// Graveyard; inflict 1000 damage to your opponent for each counter it had.
#include "card_script.h"

namespace c11501629 {

constexpr Passcode id = 11501629;
constexpr CounterKind kCounter{0x2d};

// A card of the event that counts: about to be destroyed by an effect, face-up in the player's
// Monster Zone.
static bool counted(Card c, Player tp) {
  return c.IsReason(REASON_EFFECT) && c.IsLocation(LOCATION_MZONE) && c.IsFaceup() &&
         c.IsControler(tp) && c.IsAttribute(ATTRIBUTE_FIRE);
}

// The operation runs once the resolving link is done, when the same effect may have moved the
// cards on more than once and so made them forget where they were. So the condition, asked at each
// destruction while the cards are still on the field, keeps the cards that it counted, and the
// operation counts those of its own event: a later destruction of the same resolution must not
// change what an earlier one loads.
static Group noted(Effect e) { return e.HasLabelObject() ? e.GetLabelObject<Group>() : Group(); }

static bool ctcon(const Call& call) {
  Player tp = call.tp;
  Group counting = call.eg.Filter([tp](Card c) { return counted(c, tp); });
  int count = counting.size();
  if (count < 1 || !call.Handler().IsCanAddCounter(kCounter, count)) return false;
  call.e.SetLabelObject(noted(call.e).Clone().Sub(call.eg).Merge(counting));
  return true;
}

static void ctop(const Call& call) {
  Group kept = noted(call.e);
  int count = call.eg.FilterCount([&kept](Card c) { return kept.IsContains(c); });
  call.e.ClearLabelObject();
  call.Handler().AddCounter(kCounter, count);
}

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
