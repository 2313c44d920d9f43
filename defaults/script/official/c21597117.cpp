// When an opponent's monster declares an attack: your opponent picks 1 card in your hand at random;
// Special Summon it if it is a monster that can be, otherwise send it to the Graveyard.
#include "card_script.h"

namespace c21597117 {

constexpr Passcode id = 21597117;

static bool condition(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool target(const Call& call) {
  return !call.IsProbe() || step::CanSummonOne(call, Own(call.tp, LOCATION_HAND));
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp) || !Duel::IsPlayerCanSpecialSummon(call.tp)) return;
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND);
  if (hand.empty()) return;
  Card picked = hand.RandomSelect(call.Opponent()).GetFirst();
  Duel::ConfirmCards(call.Opponent(), picked);
  if (picked.IsCanBeSpecialSummoned(call.e, call.tp)) {
    Duel::SpecialSummon(picked, call.tp);
  } else {
    Duel::SendtoGrave(picked, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21597117
