// Activate 1 of these effects. Add a Wyrm from the Deck to the hand. Or: send any number of Wyrms
// from your hand or field to the Graveyard; draw that many cards plus 1.
#include "card_script.h"

namespace c23068051 {

constexpr Passcode id = 23068051;

static bool is_wyrm(Card c) { return c.IsRace(RACE_WYRM); }

static bool costfilter(Card c) {
  return (c.IsLocation(LOCATION_HAND) || c.IsFaceup()) && is_wyrm(c) && c.IsAbleToGraveAsCost();
}

// Leaves the number of cards to draw in the label. It is never more than the Deck holds.
static bool drcost(const Call& call) {
  Group wyrms =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE | LOCATION_HAND).Where(costfilter));
  if (call.IsProbe()) return !wyrms.empty();
  int most = std::min(Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) - 1, wyrms.size());
  Group sent = step::Select(call.tp, HINTMSG_TOGRAVE, wyrms, 1, most);
  call.e.SetLabel(sent.size() + 1);
  Duel::SendtoGrave(sent, REASON_COST);
  return true;
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 2);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, call.e.GetLabel());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, is_wyrm)))
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .Register();

  Activation(c)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(drcost)
      .SetTarget(drtg)
      .SetOperation(step::DrawTargetPlayer)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23068051
