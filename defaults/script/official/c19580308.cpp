// You can send 1 other DD or Dark Contract card from your hand or face-up field to the Graveyard;
// Special Summon this card from your hand or Graveyard, but banish it when it leaves the field
// (once per turn by name).
#include "families/dd.h"

namespace c19580308 {

constexpr Passcode id = 19580308;

static Query fodder(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_HAND | LOCATION_ONFIELD).Where([tp](Card c) {
    return (dd::IsDD(c) || dd::IsContract(c)) && (c.IsLocation(LOCATION_HAND) || c.IsFaceup()) &&
           !c.IsCode(id) && Duel::GetMZoneCount(tp, c) > 0;
  });
}

static void spop(const Call& call) {
  if (step::SummonSelf(call)) step::BanishOnLeaving(call.Handler(), call.Handler());
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelfIntoFreedZone())
      .SetOperation(spop)
      .SetCountLimit(1, id)
      .SetCost(Cost::ToGrave(fodder))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DD, SET_DARK_CONTRACT}};
}

}  // namespace c19580308
