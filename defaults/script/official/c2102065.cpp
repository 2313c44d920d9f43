// If this card is Normal or Special Summoned: you can target 1 WATER monster in your Graveyard;
// this card gains ATK equal to its ATK until the end of this turn. If this card is sent to the
// Graveyard: you can target 1 face-up WATER monster you control; it gains 1000 ATK until the end of
// this turn. You can only use each effect once per turn.
#include "card_script.h"

namespace c2102065 {

constexpr Passcode id = 2102065;

static bool is_strong_water(Card c) { return c.IsAttribute(ATTRIBUTE_WATER) && c.GetAttack() > 0; }

static bool atktg(const Call& call) {
  if (call.chkc) return call.chkc->IsLocation(LOCATION_GRAVE) && is_strong_water(call.chkc);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET,
                                Own(call.tp, LOCATION_GRAVE).Where(is_strong_water));
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, tc.GetAttack(), RESETS_STANDARD_DISABLE_PHASE_END);
  }
}

static bool boosttg(const Call& call) {
  Query water = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WATER);
  });
  if (call.IsProbe()) return step::CanTarget(call, water);
  Group target = step::Target(call.tp, HINTMSG_TARGET, water);
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE,
                         {.cards = target, .count = 1, .player = call.tp, .param = 1000});
  return true;
}

static void boostop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 1000, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetRange(LOCATION_MZONE)
      .SetCountLimit(1, id)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(boosttg)
      .SetOperation(boostop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2102065
