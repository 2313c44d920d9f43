// What the Supreme King cards share: the four kinds of Dragon that stand for the materials of
// CARD_ZARC, and the return of a destroyed monster to the Pendulum Zone.
#pragma once

#include "card_script.h"

namespace supreme_king {

inline const std::vector<Archetype>& DragonKinds() {
  static const std::vector<Archetype> kinds = {SET_PENDULUM_DRAGON, SET_XYZ_DRAGON,
                                               SET_SYNCHRO_DRAGON, SET_FUSION_DRAGON};
  return kinds;
}
inline bool IsDragonKind(Card c) {
  return c.IsSetCard({SET_PENDULUM_DRAGON, SET_XYZ_DRAGON, SET_SYNCHRO_DRAGON, SET_FUSION_DRAGON});
}

// If this card in the Monster Zone is destroyed and lies face-up: you can place it in your
// Pendulum Zone.
inline Effect AddReturnToPendulumZone(Card c, StringId description) {
  return OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(description)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition([](const Call& call) {
        Card self = call.Handler();
        return self.IsPreviousLocation(LOCATION_MZONE) && self.IsFaceup();
      })
      .SetTarget(
          [](const Call& call) { return !call.IsProbe() || Duel::CheckPendulumZones(call.tp); })
      .SetOperation([](const Call& call) {
        if (!Duel::CheckPendulumZones(call.tp)) return;
        if (Card self = step::RelatedSelf(call)) {
          Duel::MoveToField(self, call.tp, {.location = LOCATION_PZONE});
        }
      })
      .Register();
}

}  // namespace supreme_king
