// FLIP: destroy all monsters on the field. Then each player reveals the top 5 cards of their Deck
// and Special Summons from them, in face-up Attack or face-down Defense Position, the Level 4 or
// lower monsters they can, the turn player first; the other revealed cards go to the hand, or to
// the Graveyard when they cannot.
#include "families/goat_revivals.h"

namespace c504700188 {

constexpr Passcode id = 504700188;

static Group all_monsters(Player tp) {
  return Duel::GetFieldGroup(tp, LOCATION_MZONE, LOCATION_MZONE);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(all_monsters(call.tp)));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 {.count = 0, .player = PLAYER_ALL, .param = LOCATION_DECK});
  return true;
}

// The player's summon of the revealed monsters, for as many as they have zones; the others go to
// the Graveyard.
static void summon_revealed(Group monsters, Player p, Group to_grave, int ft) {
  if (monsters.empty()) return;
  if (ft <= 0) {
    to_grave.Merge(monsters);
    return;
  }
  if (ft < monsters.size()) {
    Duel::Hint(HINT_SELECTMSG, p, HINTMSG_SPSUMMON);
    Group picked = monsters.Select(p, ft);
    to_grave.Merge(monsters.Clone().Sub(picked));
    monsters = picked;
  }
  for (Card c : monsters) Duel::SpecialSummonStep(c, p, goat_revivals::kEitherPosition);
}

static void operation(const Call& call) {
  Duel::Destroy(all_monsters(call.tp), REASON_EFFECT);
  Duel::BreakEffect();
  Player first = Duel::GetTurnPlayer();
  const Player order[2] = {first, first.Opponent()};
  Group summonable[2];
  Group rest;
  int ft[2];
  for (int i = 0; i < 2; ++i) {
    Player p = order[i];
    auto [able, others] = Duel::GetDecktopGroup(p, 5).Split([e = call.e, p](Card c) {
      return c.IsLevelBelow(4) && c.IsCanBeSpecialSummoned(e, p, goat_revivals::kEitherPosition);
    });
    summonable[i] = able;
    rest.Merge(others);
  }
  for (int i = 0; i < 2; ++i) {
    ft[i] = Duel::GetLocationCount(order[i], LOCATION_MZONE);
    if (ft[i] > 1 && Duel::IsPlayerAffectedByEffect(order[i], CARD_BLUEEYES_SPIRIT) &&
        summonable[i].size() > 1) {
      rest.Merge(summonable[i]);
      summonable[i] = Group();
    }
  }
  auto [to_hand, to_grave] = rest.Split(&Card::IsAbleToHand);
  Duel::DisableShuffleCheck();
  Duel::ConfirmDecktop(order[0], 5);
  Duel::ConfirmDecktop(order[1], 5);
  for (int i = 0; i < 2; ++i) summon_revealed(summonable[i], order[i], to_grave, ft[i]);
  Duel::SpecialSummonComplete();
  if (!to_hand.empty()) {
    Duel::SendtoHand(to_hand, REASON_EFFECT);
    Duel::ShuffleHand(call.tp);
    Duel::ShuffleHand(call.Opponent());
  }
  if (!to_grave.empty()) Duel::SendtoGrave(to_grave, REASON_EFFECT);
  for (Player p : {call.tp, call.Opponent()}) {
    Group facedown = Duel::GetMatchingGroup(Own(p, LOCATION_MZONE).Where(&Card::IsFacedown));
    if (!facedown.empty()) Duel::ShuffleSetCard(facedown);
  }
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700188
