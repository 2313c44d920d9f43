// Activate only while you have 3 or more other cards in your hand. Discard your entire hand, then
// you can Special Summon 1 Infernity monster, or 1 Level 8 DARK Dragon Synchro monster, from your
// Graveyard.
#include "families/infernity.h"

namespace c19828680 {

// Gates activation on hand size, declares the discard, and at resolution empties the hand before
// offering an optional summon from the Graveyard. The target step stores nothing for the
// operation, which reads the hand again, and one query serves both the candidate check and the
// choice.
constexpr Passcode id = 19828680;

static bool condition(const Call& call) {
  // This card is not counted: held with two others it gives 2 and fails, with three it gives 3 and
  // passes.
  return Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_HAND).Except(call.Handler())) >= 3;
}

static bool target(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND);
  if (call.IsProbe()) {
    // A single card that cannot be discarded by effect blocks the activation.
    return hand.FilterCount([](Card c) { return c.IsDiscardable(REASON_EFFECT); }) == hand.size();
  }
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(PLAYER_0, hand.size()));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([summonable = step::Summonable(call)](Card c) {
        return (infernity::Is(c) || (c.IsLevel(8) && c.IsAttribute(ATTRIBUTE_DARK) &&
                                     c.IsRace(RACE_DRAGON) && c.IsType(TYPE_SYNCHRO))) &&
               summonable(c);
      })
      .Where(aux::NecroValleyFilter());
}

static void activate(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND);
  if (hand.empty()) return;
  if (Duel::SendtoGrave(hand, REASON_EFFECT | REASON_DISCARD) == 0) return;
  // Tested after the discard, so a monster discarded just now can be the one revived.
  if (!step::HasRoom(call.tp) || !Duel::IsExistingMatchingCard(revived(call)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, revived(call));
  if (!monster) return;
  // Keeps the discard and the summon from counting as simultaneous.
  Duel::BreakEffect();
  Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES | CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INFERNITY}};
}

}  // namespace c19828680
