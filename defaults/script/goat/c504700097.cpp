// Each time a face-up Beast monster is destroyed: this card gains 500 ATK.
#include "families/goat_battle_watchers.h"

namespace c504700097 {

constexpr Passcode id = 504700097;
constexpr Race kRace = RACE_BEAST;

static bool otherwisecon(const Call& call) {
  return goat_battle_watchers::OneDestroyedOtherwise(
      call.eg, [](Card c) { return c.GetPreviousRaceOnField() & kRace; });
}

static bool battlecon(const Call&) {
  return goat_battle_watchers::AFighterDestroyed([](Card c) { return c.IsRace(kRace); });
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

}  // namespace c504700097
