// Send the named first monster from your field and 2 other cards from your hand to the Graveyard:
// Special Summon the named second monster from your Deck or hand, ignoring its summoning
// conditions.
#include "families/paid_summoning_spells.h"

namespace c25573054 {

// The cost picks three cards whose departure leaves both a free zone and a monster to summon, and
// resolution then looks through Deck and hand afresh. Cost and target work together through the
// effect's label: the cost sets it even when only probed, and the target's probe reads and clears
// it.
constexpr Passcode id = 25573054;
constexpr Passcode kSent = 57116033, kSummoned = 98585345;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

// The cost leaves this mark for the target, which then knows that it has run.
constexpr int kCostRan = 1;

static Query monsters(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_HAND)
      .Where([](Card c) { return c.IsCode(kSummoned); })
      .Where(step::Summonable(call, kIgnoringConditions));
}

static bool is_sent(Card c) { return c.IsCode(kSent) && c.IsOnField(); }
static bool is_held(Card c) { return c.IsLocation(LOCATION_HAND); }

static Group pool(const Call& call) {
  // The card being activated may itself be in the hand, so it is kept from paying its own cost.
  Group hand = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToGraveAsCost).Except(call.Handler()));
  Group field = Duel::GetMatchingGroup(Own(call.tp, LOCATION_ONFIELD)
                                           .Where([](Card c) { return c.IsCode(kSent); })
                                           .Where(&Card::IsAbleToGraveAsCost)
                                           .Except(call.Handler()));
  return hand + field;
}

static Pick payment(const Call& call) {
  GroupCheck room = aux::ChkfMMZ(call.tp, 1);
  Query summoned = monsters(call);
  auto check = [room, summoned](const Group& g) {
    Verdict zones = room(g);
    int sent = g.FilterCount(is_sent), held = g.FilterCount(is_held);
    // Cards being paid cannot also be summoned. If the only copy of the second monster is in a
    // hand with one other card, both would have to be sent, nothing would be left to summon, and
    // the payment fails.
    bool whole = sent == 1 && held == 2 && Duel::IsExistingMatchingCard(summoned.Except(g));
    // The second value marks a group that adding cards cannot mend: 1 sent and 1 held is just
    // incomplete, while 3 held is already hopeless.
    return Verdict(zones.ok && whole, zones.hopeless || sent > 1 || held > 2);
  };
  return {.min = 3, .check = check, .hint = HINTMSG_TOGRAVE};
}

static bool cost(const Call& call) {
  call.e.SetLabel(kCostRan);
  Group cards = pool(call);
  if (call.IsProbe()) {
    // Zero free zones is enough here, since the monster sent may vacate one; the room check in the
    // payment decides.
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 0 &&
           cards.FilterCount(is_held) >= 2 && cards.IsExists(is_sent) &&
           aux::CanSelectGroup(cards, payment(call));
  }
  Duel::SendtoGrave(aux::SelectUnselectGroup(call.tp, cards, payment(call)), REASON_COST);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // A marked probe skips the tests below, as the cost has already made them with its cards gone.
    // Clearing the mark makes a later probe without the cost run them in full.
    if (call.e.GetLabel() == kCostRan) {
      call.e.SetLabel(0);
      return true;
    }
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(monsters(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  paid_summoning_spells::SummonProperly(call, monsters(call));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kSent, kSummoned}};
}

}  // namespace c25573054
