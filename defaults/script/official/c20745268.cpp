// Activate only while you control a face-up Magical Musket monster. Target 1 face-up card on the
// field; destroy it. You can activate only 1 card of this name per turn.
#include "families/magical_musket.h"

namespace c20745268 {

constexpr Passcode id = 20745268;

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition([](const Call& call) { return magical_musket::Controls(call.tp); })
      .Does(action::DestroyTarget([](const Call& call) {
        return Places(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD)
            .Where(&Card::IsFaceup)
            .Except(call.Handler());
      }))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MAGICAL_MUSKET}};
}

}  // namespace c20745268
