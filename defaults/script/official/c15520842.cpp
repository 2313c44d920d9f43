// Activate this card only while you control a face-up Photon or Galaxy monster, by paying 1000
// Life Points: target 1 face-up Xyz Monster your opponent controls; take control of it. While you
// control the face-up Galaxy-Eyes dragon this card lists, you can target any monster your opponent
// controls instead.
// You can only activate 1 card with this card's name per turn.
#include "families/photon.h"

namespace c15520842 {

constexpr Passcode id = 15520842;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(photon::IsPhotonOrGalaxy)));
}

static bool target(const Call& call) {
  bool any = Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_GALAXYEYES_P_DRAGON);
  }));
  Query taken = Opposing(call.tp, LOCATION_MZONE).Where([any](Card c) {
    return c.IsControlerCanBeChanged() && (any || (c.IsFaceup() && c.IsType(TYPE_XYZ)));
  });
  return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, taken);
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::GetControl(tc, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_GALAXYEYES_P_DRAGON},
          .listed_series = {SET_PHOTON, SET_GALAXY}};
}

}  // namespace c15520842
