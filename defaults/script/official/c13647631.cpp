// When you Normal or Special Summon an EARTH Machine monster: you can Special Summon this card from
// your hand, but its original ATK and DEF are halved. Once per turn. If this card is detached from
// an Xyz Monster to activate that monster's effect: you can target 1 card your opponent controls;
// destroy it.
#include "card_script.h"

namespace c13647631 {

constexpr Passcode id = 13647631;

static bool spcon(const Call& call) {
  return call.eg.IsExists([&](Card c) {
    return c.IsFaceup() && c.IsControler(call.tp) && c.IsRace(RACE_MACHINE) &&
           c.IsAttribute(ATTRIBUTE_EARTH);
  });
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  if (Duel::SpecialSummonStep(c, call.tp)) {
    int atk = c.GetBaseAttack(), def = c.GetBaseDefense();
    step::Give(c, c, EFFECT_SET_BASE_ATTACK, Half(atk), RESET_EVENT | RESETS_STANDARD_DISABLE);
    step::Give(c, c, EFFECT_SET_BASE_DEFENSE, Half(def), RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
  Duel::SpecialSummonComplete();
}

static bool descon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_COST) && call.re && call.re.IsActivated() &&
         call.re.IsActiveType(TYPE_XYZ) && c.IsPreviousLocation(LOCATION_OVERLAY);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(descon)
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13647631
