// 2 Level 4 EARTH monsters. Once per turn: detach 1 material; all face-up monsters that are not
// EARTH lose 500 ATK and DEF.
#include "card_script.h"

namespace c28290705 {

// Detaching pays for an ignition effect that lowers both stats of the monsters matched by one
// query, probed at activation and run afresh at resolution.
constexpr Passcode id = 28290705;

static bool filter(Card c) { return c.IsFaceup() && c.IsAttributeExcept(ATTRIBUTE_EARTH); }
static Query monsters() { return Both(LOCATION_MZONE).Where(filter); }

static bool target(const Call& call) {
  // Nothing is targeted, so only the probe needs a match.
  return !call.IsProbe() || Duel::IsExistingMatchingCard(monsters());
}

static void operation(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(monsters())) {
    for (EffectCode code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
      // The reset flags name no phase, so the loss outlasts the turn, and repeated uses add up:
      // 1800 ATK falls to 1300, then 800.
      step::Give(call.Handler(), monster, code, -500, RESET_EVENT | RESETS_STANDARD,
                 EFFECT_FLAG_CANNOT_DISABLE);
    }
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_EARTH), .level = 4, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28290705
