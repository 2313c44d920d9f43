// If this card is Normal or Flip Summoned: you can Special Summon 1 Geargia monster from your hand
// or Graveyard in Defense Position.
#include "card_script.h"
#include "families/geargia.h"

namespace c1045143 {

constexpr Passcode id = 1045143;

constexpr SummonOptions kDefense{.position = POS_FACEUP_DEFENSE};

static Query geargias(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_HAND).Where(geargia::IsMember);
}

static void operation(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, geargias(call)), kDefense);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(geargias, kDefense, action::Chosen::kForNoPlayer))
      .SetOperation(operation)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GEARGIA}};
}

}  // namespace c1045143
