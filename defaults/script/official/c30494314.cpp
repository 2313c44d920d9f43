// If this card is Special Summoned from the Graveyard by the effect of a Zombie monster: you can
// target 1 face-up non-Xyz Zombie monster you control; detach 1 Xyz Material from a monster on the
// field, and if you do, that monster's Level rises by 1 and it gains 300 ATK.
#include "card_script.h"

namespace c30494314 {

constexpr Passcode id = 30494314;

static bool condition(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_GRAVE) && call.re &&
         call.re.GetHandler().IsRace(RACE_ZOMBIE);
}

static bool is_zombie(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_ZOMBIE) && !c.IsType(TYPE_XYZ);
}

static bool target(const Call& call) {
  Query zombies = Own(call.tp, LOCATION_MZONE).Where(is_zombie);
  if (call.chkc) return zombies.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(zombies) &&
           Duel::CheckRemoveOverlayCard(call.tp, Side::Both, 1, REASON_EFFECT);
  }
  step::Target(call.tp, HINTMSG_TARGET, zombies);
  return true;
}

static void operation(const Call& call) {
  if (Duel::RemoveOverlayCard(call.tp, Side::Both, 1, 1, REASON_EFFECT) == 0) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_UPDATE_LEVEL, 1, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, 300, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30494314
