// Enneacraft Field Spell. In every End Phase it removes all Enneacraft counters from its side of
// the field and inflicts 900 damage to the opponent for each. Once per turn by name, it returns
// Enneacraft Pendulum cards on its side to the hand; and once per turn by name, after Enneacraft
// Pendulum monsters of its side are flipped face-up in a Main Phase, it returns one of them to the
// hand or places it in a Pendulum Zone.
#include "families/enneacraft.h"

namespace c17621695 {

constexpr Passcode id = 17621695;
constexpr int kToHand = 1;

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  int counters = Duel::GetCounter(call.tp, Side::You, COUNTER_EC);
  Duel::SetTargetPlayer(call.Opponent());
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), counters * 900));
  return true;
}

static void damop(const Call& call) {
  Group holders = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_ONFIELD).Where([](Card c) { return c.HasCounter(COUNTER_EC); }));
  if (holders.empty()) return;
  int total = 0;
  for (Card holder : holders) {
    int count = holder.GetCounter(COUNTER_EC);
    if (holder.RemoveCounter(call.tp, COUNTER_EC, count, REASON_EFFECT)) total += count;
  }
  if (total > 0) Duel::Damage(Duel::GetChainInfo().target_player, total * 900, REASON_EFFECT);
}

static Query pendulum_cards(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && enneacraft::IsEnneacraft(c) && c.IsOriginalType(TYPE_PENDULUM) &&
           c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, pendulum_cards(call), 1,
                                99);
}

// A flipped Enneacraft Pendulum monster on the player's side that can go to the hand or to a free
// Pendulum Zone.
static Filter returnable(Player tp) {
  return [tp](Card c) {
    return enneacraft::IsEnneacraft(c) && c.IsType(TYPE_PENDULUM) && c.IsLocation(LOCATION_MZONE) &&
           c.IsControler(tp) &&
           (c.IsAbleToHand() || (!c.IsForbidden() && Duel::CheckPendulumZones(tp)));
  };
}

// The tracked monsters that have not moved since they were flipped: the trigger's labels hold the
// field ids that they had then, and one that has left the field and come back is another card.
static Group still_flipped(Effect trigger) {
  std::vector<int> ids = trigger.GetLabels();
  return trigger.GetLabelObject<Group>().Filter(
      [&ids](Card c) { return std::ranges::find(ids, c.GetRealFieldID()) != ids.end(); });
}

static bool fliptg(const Call& call) {
  Group flipped = still_flipped(call.e).Filter(returnable(call.tp));
  if (call.IsProbe()) return !flipped.empty();
  Duel::SetTargetCard(flipped);
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, {.cards = flipped, .count = 1});
  return true;
}

static void flipop(const Call& call) {
  Group flipped = Duel::GetTargetCards(call.e).Filter(returnable(call.tp));
  if (flipped.empty()) return;
  Card chosen = flipped.size() == 1 ? flipped.GetFirst()
                                    : step::SelectOne(call.tp, aux::Stringid(id, 3), flipped);
  Duel::HintSelection(chosen);
  bool to_zone = Duel::CheckPendulumZones(call.tp) && !chosen.IsForbidden();
  int option = Duel::SelectEffect(
      call.tp, {{chosen.IsAbleToHand(), aux::Stringid(id, 4)}, {to_zone, aux::Stringid(id, 5)}});
  if (option == kToHand) {
    Duel::SendtoHand(chosen, REASON_EFFECT);
  } else {
    Duel::MoveToField(chosen, call.tp, {.to = call.tp, .location = LOCATION_PZONE});
  }
}

static void trackop(const Call& call) {
  Card c = call.Handler();
  Group fresh = call.eg.Filter(returnable(call.tp));
  if (fresh.empty()) return;
  for (Card monster : fresh) monster.RegisterFlagEffect(id, RESET_CHAIN);
  Effect trigger = call.e.GetLabelObject<Effect>();
  Group tracked = trigger.GetLabelObject<Group>();
  std::vector<int> ids = trigger.GetLabels();
  if (Duel::GetCurrentChain() == 0) {
    tracked.Clear();
    ids.clear();
  }
  tracked.Merge(fresh);
  tracked.Remove([](Card m) { return !m.HasFlagEffect(id); });
  for (Card monster : fresh) ids.push_back(monster.GetRealFieldID());
  std::erase_if(ids, [&tracked](int fid) {
    return !tracked.IsExists([fid](Card m) { return m.GetRealFieldID() == fid; });
  });
  trigger.SetLabels(ids);
  Duel::RaiseSingleEvent(c, {.code = EVENT_CUSTOM + id,
                             .ep = call.tp,
                             .ev = 0,
                             .re = call.e,
                             .r = REASON_NONE,
                             .rp = call.tp});
}

static void initial_effect(Card c) {
  Activation(c).Register();

  ForcedTrigger(c, LOCATION_FZONE, EVENT_PHASE | PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  Group tracked;
  Effect trigger = OptionalTrigger(c, EVENT_CUSTOM + id)
                       .SetDescription(aux::Stringid(id, 2))
                       .SetRange(LOCATION_FZONE)
                       .SetCategory(CATEGORY_TOHAND)
                       .SetProperty(EFFECT_FLAG_DELAY)
                       .SetCountLimit(1, {id, 1})
                       .SetLabelObject(tracked)
                       .SetTarget(fliptg)
                       .SetOperation(flipop)
                       .Register();

  Watcher(c, LOCATION_FZONE, EVENT_FLIP)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition([](Effect) { return Duel::IsMainPhase(); })
      .SetLabelObject(trigger)
      .SetOperation(trackop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ENNEACRAFT},
          .counter_list = {COUNTER_EC}};
}

}  // namespace c17621695
