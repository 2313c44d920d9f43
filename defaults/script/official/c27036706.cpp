// You can return 1 face-up Level 7 LIGHT Dragon or Starry Knight monster you control, except one of
// this card's name, to the hand; Special Summon this card from your hand. If you control no
// monsters: you can banish this card from your Graveyard; Special Summon 1 Level 7 LIGHT Dragon
// monster from your hand. You can use each effect of this card's name once per turn.
#include "families/starry_knight.h"

namespace c27036706 {

constexpr Passcode id = 27036706;

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsMonster() &&
           (starry_knight::IsLevel7LightDragon(c) || starry_knight::Is(c)) && !c.IsCode(id) &&
           c.IsAbleToHandAsCost() && Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call));
  Card card = step::SelectOne(call.tp, HINTMSG_RTOHAND, returnable(call));
  Duel::SendtoHand(card, REASON_COST);
  return true;
}

static bool no_monsters(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .Does(action::SummonSelfIntoFreedZone())
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(starry_knight::DragonsInHand))
      .SetCountLimit(1, {id, 1})
      .SetCondition(no_monsters)
      .SetCost(Cost::SelfBanish)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_STARRY_KNIGHT}};
}

}  // namespace c27036706
