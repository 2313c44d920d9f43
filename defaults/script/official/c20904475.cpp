// You can discard this card; add 1 copy of the lasting Ryu-Ge card from your Deck to your hand. If
// 2 or more monsters were sent from the hand or Deck to the Graveyard this turn (except monsters of
// this card's name): you can Special Summon this card from your Graveyard. You can place 1 face-up
// copy of the lasting Ryu-Ge card you control on the bottom of the Deck; banish your opponent's
// hand, then they draw as many cards as were banished. You can use each effect of this card's name
// only once per turn.
#include "families/ryu_ge.h"

namespace c20904475 {

constexpr Passcode id = 20904475;
constexpr Passcode kLastingCard = 28669235;

static bool spcon(const Call&) { return Duel::HasFlagEffect(PLAYER_0, id, 2); }

// Counts, for both players together, the monsters that went from a hand or Deck to a Graveyard.
static void tallyop(const Call& call) {
  for (Card c : call.eg) {
    if (c.IsMonster() && c.IsPreviousLocation(LOCATION_HAND | LOCATION_DECK) && !c.IsCode(id)) {
      Duel::RegisterFlagEffect(PLAYER_0, id, RESET_PHASE | PHASE_END);
    }
  }
}

static Query banishable(const Call& call) {
  return Opposing(call.tp, LOCATION_HAND).Where(&Card::IsAbleToRemove);
}

static bool rmtg(const Call& call) {
  Player opponent = call.Opponent();
  int n = Duel::GetMatchingGroupCount(banishable(call));
  if (call.IsProbe()) return n > 0 && Duel::IsPlayerCanDraw(opponent, n);
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(n, opponent, LOCATION_HAND));
  Duel::SetOperationInfo(CATEGORY_DRAW, {.count = 0, .player = opponent, .param = n});
  return true;
}

static void rmop(const Call& call) {
  Player opponent = call.Opponent();
  Group hand = Duel::GetFieldGroup(opponent, LOCATION_HAND);
  if (hand.empty()) return;
  int banished = Duel::Remove(hand, POS_FACEUP, REASON_EFFECT);
  if (banished > 0) Duel::Draw(opponent, banished, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .Does(
          action::Search(Yours(LOCATION_DECK, [](Card card) { return card.IsCode(kLastingCard); })))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .Register();

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_TO_GRAVE).SetOperation(tallyop).RegisterFor(PLAYER_0); });

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_DRAW)
      .SetCountLimit(1, {id, 2})
      .SetCost(ryu_ge::BottomOfDeckCost(
          [](const Call&, Card card) { return card.IsCode(kLastingCard); }))
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kLastingCard, id}};
}

}  // namespace c20904475
