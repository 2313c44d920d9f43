// If this face-down card is destroyed and sent to the Graveyard: your opponent discards 1 random
// card, or destroys 1 monster they control.
#include "card_script.h"

namespace c1804528 {

constexpr Passcode id = 1804528;

// The previous position matters because the card is already in the Graveyard when this runs, so
// its current position no longer tells whether it was face-down on the field.
static bool condition(const Call& call) {
  Card c = call.Handler();
  return (call.r & REASON_DESTROY) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.IsPreviousPosition(POS_FACEDOWN);
}

static void operation(const Call& call) {
  Player opponent = call.Opponent();
  Group hand = Duel::GetFieldGroup(opponent, LOCATION_HAND);
  Group monsters = Duel::GetFieldGroup(opponent, LOCATION_MZONE);
  // Holds 0 for the discard and 1 for the destruction, whichever menu was shown.
  int option;
  if (hand.size() > 0 && monsters.size() > 0) {
    option = Duel::SelectOption(opponent, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
  } else if (hand.size() > 0) {
    option = Duel::SelectOption(opponent, {aux::Stringid(id, 1)});
  } else if (monsters.size() > 0) {
    // A menu with one entry can only return 0, so adding 1 gives 0 + 1 = 1 and skips the discard
    // branch below, which would otherwise draw from an empty hand.
    option = Duel::SelectOption(opponent, {aux::Stringid(id, 2)}) + 1;
  } else {
    return;
  }
  if (option == 0) {
    Duel::SendtoGrave(hand.RandomSelect(opponent, 1), REASON_EFFECT | REASON_DISCARD);
    return;
  }
  Card victim = step::SelectOne(opponent, HINTMSG_DESTROY, monsters);
  if (victim) Duel::Destroy(victim, REASON_EFFECT);
}

static void initial_effect(Card c) {
  // No target check is set, so an opponent with neither cards in hand nor monsters is handled only
  // when the operation resolves.
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_HANDES)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1804528
