// While you control a face-up Dinomorphia Fusion Monster: pay half your LP, and banish 1 Counter
// Trap from your Graveyard; this effect becomes that Counter Trap's effect when it is activated.
// It can also be activated when a monster would be Summoned. You can only activate 1 28292031 per
// turn. When you would take battle damage, while your LP are 2000 or less (Quick Effect): you can
// banish this card from your Graveyard; you take no battle damage from that battle.
#include "families/dinomorphia.h"

namespace c28292031 {

constexpr Passcode id = 28292031;

// The event that the copied target was shown, kept on the link for the copied operation.
struct Shown {
  std::optional<Call> event;
};

static bool controls_fusion(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && dinomorphia::IsMember(c) && c.IsType(TYPE_FUSION);
  }));
}

static bool condition(const Call& call) { return controls_fusion(call.tp); }

static bool summoncon(const Call& call) {
  return Duel::GetCompletedLinkCount() == 0 && controls_fusion(call.tp);
}

static bool copyable(Card c) {
  if (!c.IsType(TYPE_COUNTER) || !c.IsAbleToRemoveAsCost()) return false;
  std::optional<Call> activation = c.CheckActivateEffect({.ignore_cost = true});
  return activation && activation->e.GetOperation();
}

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(copyable));
  }
  return dinomorphia::PayHalfLifePoints(call);
}

static void activate(const Call& call);

// The banished Counter Trap's activation is kept as the label object, and its own labels go with
// it; the copying operation is set only once there is something to copy.
static bool target(const Call& call) {
  if (call.chkc) {
    Effect copied = call.e.GetLabelObject<Effect>();
    return copied && copied.GetTarget() && static_cast<bool>(copied.GetTarget()(call));
  }
  if (call.IsProbe()) return true;
  call.e.ClearLabelObject();
  call.e.SetOperation({});
  Group banished =
      step::Select(call.tp, HINTMSG_REMOVE, Own(call.tp, LOCATION_GRAVE).Where(copyable));
  if (banished.empty() || Duel::Remove(banished, POS_FACEUP, REASON_COST) == 0) return true;
  std::optional<Call> activation =
      banished.GetFirst().CheckActivateEffect({.ignore_cost = true, .copy_event = true});
  if (!activation) return true;
  Effect copied = activation->e;
  // A Counter Trap that answers no event of its own answers the event of this chain link.
  if (copied.GetCode() != EVENT_FREE_CHAIN) call.e.GetChainData<Shown>().event = activation;
  step::RunWithLabelsOf(activation->With(call.e), copied, copied.GetTarget());
  call.e.SetLabelObject(copied);
  Duel::ClearOperationInfo();
  call.e.SetOperation(activate);
  return true;
}

// The copied operation answers the event that the Counter Trap answers, which its target was shown:
// a summon for the summon registrations, and for the free activation the chain link answered. One
// that answers no event of its own answers this chain link's event.
static void activate(const Call& call) {
  Effect copied = call.e.GetLabelObject<Effect>();
  if (!copied) return;
  std::optional<Call> shown = call.e.GetChainData<Shown>().event;
  Call run = shown ? shown->With(call.e) : call;
  run.tp = call.tp;
  step::RunWithLabelsOf(run, copied, copied.GetOperation());
  call.e.SetOperation({});
}

static void initial_effect(Card c) {
  Effect activation = Activation(c)
                          .SetDescription(aux::Stringid(id, 0))
                          .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                          .SetCondition(condition)
                          .SetCost(cost)
                          .SetTarget(target);
  activation.Register();
  for (Code event : {EVENT_SUMMON, EVENT_FLIP_SUMMON, EVENT_SPSUMMON}) {
    activation.Clone().SetCode(event).SetCondition(summoncon).Register();
  }

  dinomorphia::AddBattleDamageShield(c, aux::Stringid(id, 1));
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DINOMORPHIA}};
}

}  // namespace c28292031
