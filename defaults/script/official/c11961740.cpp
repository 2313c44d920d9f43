// Banish 1 card from your Deck face-down. During your second Standby Phase after this card's
// activation, destroy this card, and if you do, add that banished card to your hand.
#include "families/upkeep_and_enforcers.h"

namespace c11961740 {

constexpr Passcode id = 11961740;

static Query banishable(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) { return c.IsAbleToRemove(tp, POS_FACEDOWN); });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return call.e.IsHasType(EFFECT_TYPE_ACTIVATE) &&
           Duel::IsExistingMatchingCard(banishable(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

// Label 1 keeps the banished card's field id: one that moved and was banished again, by another
// copy say, bears the same flag but is a new card.
constexpr int kBanished = 1;

// In the controller's first Standby Phase it counts one; in the second the card is destroyed and
// the banished card, if it has not moved since, comes back to the hand.
static void returnop(const Call& call) {
  Card c = call.Handler();
  int passed = call.e.GetLabel();
  c.SetTurnCounter(passed + 1);
  if (passed == 0) {
    call.e.SetLabel({1, call.e.GetLabel(kBanished)});
    return;
  }
  if (passed != 1) return;
  Duel::Destroy(c, REASON_RULE);
  Card banished = step::StillKept(call.e, kBanished);
  if (banished && banished.HasFlagEffect(id)) Duel::SendtoHand(banished, REASON_EFFECT);
}

static void activate(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || c.IsStatus(STATUS_LEAVE_CONFIRMED)) return;
  Card picked = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call.tp));
  if (picked && Duel::Remove(picked, POS_FACEDOWN, REASON_EFFECT) > 0 &&
      call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) {
    picked.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
    // The countdown ends as this card is turned face-down, so one turned face-down meanwhile has
    // passed by its end: it starts none.
    if (!c.IsFaceup()) return;
    Effect watch =
        Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
            .SetCountLimit(1)
            .SetCondition(upkeep_and_enforcers::InControllersTurn)
            .SetLabel(0)
            .SetOperation(returnop)
            .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN,
                      2);
    step::Keep(watch, picked, kBanished).Register();
    return;
  }
  c.CancelToGrave(false);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_REMOVE)
      .SetCost(aux::RemainFieldCost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11961740
