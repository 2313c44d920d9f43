// Once per turn by name, if this card is Special Summoned: banish up to 1 card from your opponent's
// Graveyard for each different name among the face-up Fur Hire monsters you control. Your
// opponent's monsters cannot target your other face-up Fur Hire monsters for attacks.
#include "card_script.h"

namespace c25123713 {

constexpr Passcode id = 25123713;

static Query fur_hires(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_FUR_HIRE);
  });
}

static Query banishable(const Call& call) {
  return Opposing(call.tp, LOCATION_GRAVE).Where(&Card::IsAbleToRemove);
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(fur_hires(call.tp)) &&
           Duel::IsExistingMatchingCard(banishable(call));
  }
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.Opponent(), LOCATION_GRAVE));
  return true;
}

static void operation(const Call& call) {
  int names = Duel::GetMatchingGroup(fur_hires(call.tp)).GetClassCount(&Card::GetCode);
  if (names == 0) return;
  Group cards = step::Select(call.tp, HINTMSG_REMOVE, banishable(call), 1, names);
  if (!cards.empty()) Duel::Remove(cards, POS_FACEUP, REASON_EFFECT);
}

static bool shielded(Effect e, Card c) {
  return c != e.GetHandler() && c.IsFaceup() && c.IsSetCard(SET_FUR_HIRE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(shielded)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FUR_HIRE}};
}

}  // namespace c25123713
