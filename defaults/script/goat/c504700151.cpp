// Each time a face-up Winged Beast monster you control is destroyed: this card gains 500 ATK.
#include "families/goat_battle_watchers.h"

namespace c504700151 {

constexpr Passcode id = 504700151;
constexpr Race kRace = RACE_WINGEDBEAST;

static bool otherwisecon(const Call& call) {
  Player tp = call.tp;
  return goat_battle_watchers::OneDestroyedOtherwise(call.eg, [tp](Card c) {
    return (c.GetPreviousRaceOnField() & kRace) && c.IsPreviousControler(tp);
  });
}

static bool battlecon(const Call& call) {
  Player tp = call.tp;
  return goat_battle_watchers::AFighterDestroyed(
      [tp](Card c) { return c.IsRace(kRace) && c.IsControler(tp); });
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return static_cast<bool>(step::FaceupSelf(call));
  return true;
}

static void atkop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 500, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_COPY_INHERIT);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(otherwisecon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register()
      .Clone()
      .SetCode(EVENT_BATTLED)
      .SetCondition(battlecon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700151
