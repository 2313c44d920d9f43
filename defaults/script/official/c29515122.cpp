// 3 Level 5 monsters. Once per turn: detach 1 material; send the top 3 cards of the opponent's Deck
// to the Graveyard, then destroy cards they control, up to the number of monsters among those sent.
#include "card_script.h"

namespace c29515122 {

constexpr Passcode id = 29515122;

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeck(call.Opponent(), 3);
  return step::Declare(call, CATEGORY_DECKDES, Amount(call.Opponent(), 3));
}

static bool cfilter(Card c) { return c.IsMonster() && c.IsLocation(LOCATION_GRAVE); }

static void operation(const Call& call) {
  Duel::DiscardDeck(call.Opponent(), 3, REASON_EFFECT);
  int monsters = Duel::GetOperatedGroup().FilterCount(cfilter);
  if (monsters == 0) return;
  Group chosen =
      step::Select(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_ONFIELD), 1, monsters);
  Duel::HintSelection(chosen);
  Duel::Destroy(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 5, .count = 3});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29515122
