// You can target 1 face-up listed monster you control; equip this card from your hand to it. This
// counts as your Normal Summon for the turn. The equipped monster's original ATK becomes 0 and its
// original DEF 2000. Counts each of your End Phases that it spends equipped to that monster.
#include "card_script.h"

namespace c504700067 {

// Equips itself from the hand to a host monster, then keeps a turn counter on itself. The ignition
// effect pays with a Normal Summon, targets and equips. Afterwards two watchers share the counter:
// one adds to it in the controller's End Phase, the other zeroes it when the card's targets change
// to ones that include no earlier host.
constexpr Passcode id = 504700067;
constexpr Passcode kHost = 58192742;
constexpr Passcode kListed = 40240595;

static bool host(Card c) { return c.IsCode(kHost); }

// The probe only asks whether a Normal Summon is left; the real call uses it up, and it stays
// spent even if the equip fails later.
static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckSummonedCount();
  Duel::IncreaseSummonedCount();
  return true;
}

static bool target(const Call& call) {
  Query hosts = Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(host));
  if (call.chkc) return hosts.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && step::CanTarget(call, hosts);
  }
  step::Target(call.tp, HINTMSG_EQUIP, hosts);
  return true;
}

static bool only_that_host(Effect e, Card c) { return c == e.GetLabelObject<Card>(); }

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card tc = Duel::GetFirstTarget();
  // Everything is asked again because the chain may have filled the last zone, or moved, flipped
  // or taken the target. On failure this card goes to the Graveyard instead of staying in the
  // hand.
  if (!tc || Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 ||
      tc.IsControler(call.Opponent()) || tc.IsFacedown() || !tc.IsRelateToEffect(call.e)) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  Duel::Equip(call.tp, c, tc);
  // The limit accepts only the very monster chosen now, not another copy of the same name.
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetLabelObject(tc)
      .SetValue(only_that_host)
      .Register();
  Effect atk = EquipEffect(c, EFFECT_SET_BASE_ATTACK)
                   .SetValue(0)
                   .SetReset(RESET_EVENT | RESETS_STANDARD)
                   .Register();
  atk.Clone().SetCode(EFFECT_SET_BASE_DEFENSE).SetValue(2000).Register();
}

static bool on_host(Card c) { return c.GetCardTarget().IsExists(host); }

static bool countcon(const Call& call) {
  Card c = call.Handler();
  return Duel::IsTurnPlayer(c.GetControler()) && on_host(c);
}

static void countop(const Call& call) {
  Card c = call.Handler();
  c.SetTurnCounter(c.GetTurnCounter() + 1);
}

// The card targets as they stood at their last change.
static Group remembered(Effect e) {
  // Before the first record this is empty, so the first target found counts as a change.
  return e.HasLabelObject() ? e.GetLabelObject<Group>() : Group();
}

// An empty target group is ignored and leaves the record alone. Going from A to none and back to A
// therefore resets nothing, while going from A to B does.
static bool movedcon(const Call& call) {
  Group targets = call.Handler().GetCardTarget();
  return !targets.empty() && !targets.Equal(remembered(call.e));
}

static void movedop(const Call& call) {
  Card c = call.Handler();
  Group targets = c.GetCardTarget();
  Group before = remembered(call.e);
  // The count survives only if a host from the last record is still a target; a new copy of the
  // host starts again from 0.
  if (!targets.IsExists([before](Card t) { return host(t) && before.IsContains(t); })) {
    c.SetTurnCounter(0);
  }
  call.e.SetLabelObject(targets.Clone());
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetCondition(countcon)
      .SetOperation(countop)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_ADJUST)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(movedcon)
      .SetOperation(movedop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kHost, kListed}};
}

}  // namespace c504700067
