// Once per turn by name: Tribute 1 monster: add a monster from the Deck to the hand whose printed
// ATK and DEF add up to the same total as the Tributed monster's.
#include "card_script.h"

namespace c19307353 {

constexpr Passcode id = 19307353;

static bool has_printed_stats(Card c) { return c.GetTextAttack() >= 0 && c.GetTextDefense() >= 0; }
static int total_of(Card c) { return c.GetTextAttack() + c.GetTextDefense(); }

static Query searchable(Player tp, int total) {
  return Own(tp, LOCATION_DECK).Where([total](Card c) {
    return c.IsMonster() && c.IsAbleToHand() && has_printed_stats(c) && total_of(c) == total;
  });
}

static bool cost(const Call& call) {
  auto costfilter = [tp = call.tp](Card c) {
    return c.IsAttackAbove(0) && c.IsDefenseAbove(0) && has_printed_stats(c) &&
           Duel::IsExistingMatchingCard(searchable(tp, total_of(c)));
  };
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, {.filter = costfilter});
  Card tribute = Duel::SelectReleaseGroupCost(call.tp, {.filter = costfilter}).GetFirst();
  call.e.SetLabel(total_of(tribute));
  Duel::Release(tribute, REASON_COST);
  return true;
}

static bool target(const Call& call) {
  if (!call.IsProbe())
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  step::AddToHand(call.tp, searchable(call.tp, call.e.GetLabel()));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19307353
