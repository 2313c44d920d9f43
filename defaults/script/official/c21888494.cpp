// Reveal 1 monster and 2 Spell or Trap cards from your hand; your opponent picks 1 of them. If it
// is the monster, Special Summon it and send the other 2 cards to the Graveyard; otherwise send all
// 3 cards to the Graveyard.
#include "card_script.h"

namespace c21888494 {

constexpr Passcode id = 21888494;

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(step::Summonable(call));
}

static Query spells_and_traps(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(&Card::IsSpellTrap).Except(call.Handler());
}

static bool target(const Call& call) {
  if (!call.IsProbe()) return true;
  return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(spells_and_traps(call), 2) &&
         Duel::IsExistingMatchingCard(summonable(call));
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Group monsters = Duel::GetMatchingGroup(summonable(call));
  Group others = Duel::GetMatchingGroup(spells_and_traps(call));
  if (monsters.empty() || others.size() < 2) return;
  Group shown = step::Select(call.tp, aux::Stringid(id, 0), monsters);
  Group spells = step::Select(call.tp, aux::Stringid(id, 1), others, 2);
  shown.Merge(spells);
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleHand(call.tp);
  Card picked = shown.Select(call.Opponent()).GetFirst();
  if (picked && picked.IsCanBeSpecialSummoned(call.e, call.tp)) {
    Duel::SpecialSummon(picked, call.tp);
    Duel::SendtoGrave(shown.Remove([picked](Card c) { return c == picked; }), REASON_EFFECT);
  } else {
    Duel::SendtoGrave(shown, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21888494
