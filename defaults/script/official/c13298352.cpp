// 2 Ninja monsters with different Types
// Must be Fusion Summoned, or Special Summoned from your Extra Deck by Tributing the above cards
// from your field. If this card is Special Summoned or flipped face-up: you can banish 1 other
// Ninja monster or Ninjitsu Art card from your hand, field or Graveyard, then target 1 card on the
// field; banish it. You can only use this effect of this card's name once per turn.
#include "families/ninja.h"

namespace c13298352 {

constexpr Passcode id = 13298352;

static Query paid(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD | LOCATION_GRAVE)
      .Where([](Card c) {
        if (!ninja::IsOwnCard(c)) return false;
        if (c.IsOnField() && !c.IsFaceup()) return false;
        return !c.IsLocation(LOCATION_GRAVE) || aux::SpElimFilter(c, {.faceup = true});
      })
      .Except(call.Handler());
}

static bool rmtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE,
                                Both(LOCATION_ONFIELD).Where(&Card::IsAbleToRemove));
}

static void initial_effect(Card c) {
  ninja::AddFusionProcedures(c);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::Banish(paid))
      .SetTarget(rmtg)
      .SetOperation(step::BanishTargets)
      .RegisterWithClones({EVENT_FLIP});
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_NINJA, SET_NINJITSU_ART}};
}

}  // namespace c13298352
