// Either of two named monsters + 1 Machine or Dinosaur. It cannot be destroyed by battle while a
// monster summoned from the Graveyard is on the field. Once per turn, if a monster is Special
// Summoned from the hand: you can target 1 card on each field and destroy them.
#include "card_script.h"

namespace c24232799 {

constexpr Passcode id = 24232799;
constexpr Passcode kMaterial = 12275533;
constexpr Passcode kAlternativeMaterial = 99733359;

static bool indcon(Effect) {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_MZONE).Where([](Card c) { return c.IsSummonLocation(LOCATION_GRAVE); }));
}

static bool descon(const Call& call) {
  return call.eg.IsExists([](Card c) { return c.IsSummonLocation(LOCATION_HAND); });
}

static bool destg(const Call& call) {
  return step::TargetOneOnEachSide(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(
      c, {{kMaterial, kAlternativeMaterial}, material::OfRace(RACE_MACHINE | RACE_DINOSAUR)});

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetCondition(indcon).SetValue(1).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kMaterial, kAlternativeMaterial}};
}

}  // namespace c24232799
