// What the Cloudian cards share: monsters that battles cannot destroy but that Defense Position
// does, and the fog counters they gather.
#pragma once

#include "card_script.h"

namespace cloudian {

inline bool IsCloudian(Card c) { return c.IsSetCard(SET_CLOUDIAN); }

// It cannot be destroyed by battle, and it destroys itself while in face-up Defense Position.
inline void AddBase(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();
  SingleEffect(c, EFFECT_SELF_DESTROY)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsPosition(POS_FACEUP_DEFENSE); })
      .Register();
}

// When Normal Summoned, it gets a fog counter for each face-up Cloudian monster on the field.
inline void AddFogTrigger(Card c, Passcode id) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetOperation([](const Call& call) {
        Card self = step::RelatedSelf(call);
        if (!self) return;
        int count = Duel::GetMatchingGroupCount(Both(LOCATION_MZONE).Where([](Card m) {
          return m.IsFaceup() && m.IsMonster() && IsCloudian(m);
        }));
        if (count > 0) self.AddCounter(COUNTER_FOG | COUNTER_NEED_ENABLE, count);
      })
      .Register();
}

}  // namespace cloudian
