// Send 1 face-up copy of each of three named cards you control to the Graveyard; Special Summon
// their combined form from your hand or Deck, ignoring its summoning conditions.
#include "card_script.h"

namespace c22666164 {

// Trades three named cards on the field for one card from the hand or Deck. The cost looks for a
// set that covers the three names and still leaves room for the summon, then sends it to the
// Graveyard. The target step only tests and declares, so the copy to summon is found at
// resolution.
constexpr Passcode id = 22666164;
constexpr Passcode kCombined = 58054262;
constexpr Passcode kComponents[] = {60999392, 23782705, 96384007};
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

// A card with several names stands for only one of them.
static bool has_one_of_each(const Group& cards, int next = 0) {
  // Tries each card for the current name, then recurs on the rest. If X bears the first two names
  // and Y only the first, giving X the first name fails, so the search goes on to Y first, X
  // second.
  return next == std::ssize(kComponents) || cards.IsExists([&](Card c) {
    return c.IsCode(kComponents[next]) && has_one_of_each(cards - c, next + 1);
  });
}

static bool costfilter(Card c) {
  return c.IsFaceup() && c.IsCode(kComponents) && c.IsAbleToGraveAsCost();
}

static bool cost(const Call& call) {
  Group pool = Duel::GetMatchingGroup(Own(call.tp, LOCATION_ONFIELD).Where(costfilter));
  GroupCheck check = [leaves_room = aux::ChkfMMZ(call.tp)](const Group& cards) {
    return leaves_room(cards) && has_one_of_each(cards);
  };
  Pick pick = {.min = 3, .check = check, .hint = HINTMSG_TOGRAVE};
  if (call.IsProbe()) return aux::CanSelectGroup(pool, pick);
  Duel::SendtoGrave(aux::SelectUnselectGroup(call.tp, pool, pick), REASON_COST);
  return true;
}

static Query combined(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) { return c.IsCode(kCombined); });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // The probe runs with the cost unpaid, so zones the three cards still fill must not block it:
    // from -2, three cards leaving give 1.
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -3 &&
           Duel::IsExistingMatchingCard(
               combined(call.tp).Where(step::Summonable(call, kIgnoringConditions)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  step::SummonOne(call, combined(call.tp), kIgnoringConditions);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kCombined}}; }

}  // namespace c22666164
