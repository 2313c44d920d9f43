// When your opponent Special Summons 2 or more monsters at the same time: send them to the
// Graveyard, and every card with their names from your opponent's Deck and hand.
#include "card_script.h"

namespace c30127518 {

constexpr Passcode id = 30127518;

// Each monster is asked who summoned it, since both players may summon at once, and only once it is
// known to be still face-up on the field: one that has left it since no longer tells.
static Filter summoned_by(const Call& call) {
  return [opponent = call.Opponent()](Card c) {
    return c.IsLocation(LOCATION_MZONE) && c.IsFaceup() && c.GetSummonPlayer() == opponent;
  };
}

static bool target(const Call& call) {
  Group monsters = call.eg.Filter(summoned_by(call));
  if (call.IsProbe()) return monsters.size() >= 2;
  Duel::SetTargetCard(monsters);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(monsters));
  return true;
}

static void activate(const Call& call) {
  Effect e = call.e;
  Group monsters =
      Duel::GetChainInfo(0).target_cards.Filter([e](Card c) { return c.IsRelateToEffect(e); });
  monsters = monsters.Filter(summoned_by(call));
  Duel::SendtoGrave(monsters, REASON_EFFECT);
  Group gathered;
  Group sent_group = Duel::GetOperatedGroup();
  for (Card sent : sent_group) {
    if (!sent.IsLocation(LOCATION_GRAVE)) continue;
    Passcode code = sent.GetCode();
    gathered.Merge(Duel::GetMatchingGroup(
        Own(call.Opponent(), LOCATION_DECK | LOCATION_HAND).Where([code](Card c) {
          return c.IsCode(code);
        })));
  }
  Duel::BreakEffect();
  Duel::SendtoGrave(gathered, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_SPSUMMON_SUCCESS)
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DECKDES)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30127518
