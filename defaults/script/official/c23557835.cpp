// Pay 2000 LP: each player Special Summons as many of their banished monsters as possible.
#include "card_script.h"

namespace c23557835 {

constexpr Passcode id = 23557835;

static Query banished(Effect e, Player player) {
  // The summon check names the owner of the banished card as the summoning player, so each
  // player's monsters are judged as that player's own summons.
  return Own(player, LOCATION_REMOVED).Where([e, player](Card c) {
    return c.IsFaceup() && c.IsCanBeSpecialSummoned(e, player);
  });
}

static bool target(const Call& call) {
  auto can_summon = [&](Player player) {
    return step::HasRoom(player) && Duel::IsExistingMatchingCard(banished(call.e, player));
  };
  // One side able to summon is enough to activate, even if it is only the opponent's.
  if (call.IsProbe()) return can_summon(call.tp) || can_summon(call.Opponent());
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_ALL, LOCATION_REMOVED));
}

static void activate(const Call& call) {
  bool placed = false;
  // The activating player chooses and places first. A player with a count of zero is skipped
  // without ending the loop for the other.
  for (Player player : {call.tp, call.Opponent()}) {
    int count = step::MostAtOnce(player, Duel::GetLocationCount(player, LOCATION_MZONE));
    if (count <= 0) continue;
    for (Card monster : step::Select(player, HINTMSG_SPSUMMON, banished(call.e, player), count)) {
      Duel::SpecialSummonStep(monster, player);
      placed = true;
    }
  }
  // The steps above only stage the monsters; this single call finishes them together as one
  // simultaneous summon.
  if (placed) Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::PayLP(2000))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23557835
