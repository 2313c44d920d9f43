// When you activate this card, choose 1 Monster Zone. If an Effect Monster is Special Summoned into
// that zone: return it and this card to the hand.
#include "card_script.h"

namespace c14839621 {

constexpr Passcode id = 14839621;

static bool zonetg(const Call& call) {
  ZoneOptions counting = {.reason = LOCATION_REASON_COUNT};
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE, counting) +
               Duel::GetLocationCount(call.tp, LOCATION_MZONE, counting) >
           0;
  }
  Zones zone = Duel::SelectDisableField(call.tp, 1, LOCATION_MZONE, LOCATION_MZONE, 0, true);
  Duel::Hint(HINT_ZONE, call.tp, zone);
  call.e.SetLabel(zone);
  return true;
}

static Filter returnable(const Call& call) {
  Zones zone = call.e.GetLabelObject<Effect>().GetLabel<Zones>();
  Player tp = call.tp;
  return [zone, tp](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_EFFECT) && aux::IsZone(c, zone, tp) && c.IsAbleToHand();
  };
}

// The summoned monsters are kept as the summon ends: one that has left the zone since, even to come
// back to it, is a new card and stays.
static bool thcon(const Call& call) { return step::KeepEventCards(call, returnable(call)); }

static Group returned(const Call& call) {
  return step::KeptEventCards(call, call.eg).Filter(returnable(call));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Group cards = returned(call) + call.Handler();
  Duel::SetOperationInfo(CATEGORY_TOHAND, {.cards = cards, .count = 2});
  return true;
}

static void thop(const Call& call) {
  Card c = call.Handler();
  Group monsters = returned(call);
  if (!c.IsRelateToEffect(call.e) || !c.IsAbleToHand() || monsters.empty()) return;
  Duel::SendtoHand(monsters + c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect activation = Activation(c).SetTarget(zonetg);
  activation.Register();
  ForcedTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetCategory(CATEGORY_TOHAND)
      .SetLabelObject(activation)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14839621
