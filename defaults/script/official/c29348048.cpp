// Must be Ritual Summoned. Once per turn by name, during the Main Phase (Quick Effect): you can
// Tribute 1 other Zombie monster; this card gains ATK equal to that monster's original ATK until
// the end of this turn. Once per turn by name, while you control a face-up card of the named
// passcode: you can Special Summon this card from your Graveyard, but banish it when it leaves the
// field.
#include "families/vendread.h"

namespace c29348048 {

constexpr Passcode id = 29348048;
constexpr Passcode kNamed = 4388680;

static TributeOptions fed(const Call& call) {
  return {.filter = vendread::IsZombie, .except = Group(call.Handler())};
}

static bool atkcost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, fed(call));
  Group tributed = Duel::SelectReleaseGroupCost(call.tp, fed(call));
  if (tributed.empty()) return false;
  call.e.SetLabel(tributed.GetFirst().GetTextAttack());
  Duel::Release(tributed, REASON_COST);
  return true;
}

static void atkop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, call.e.GetLabel(), RESETS_STANDARD_DISABLE_PHASE_END);
  }
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(kNamed);
  }));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  if (step::SummonSelf(call)) step::BanishOnLeaving(call.Handler(), call.Handler());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition([](const Call&) { return Duel::IsMainPhase(); })
      .SetCost(atkcost)
      .SetOperation(atkop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelf())
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamed},
          .listed_series = {SET_VENDREAD}};
}

}  // namespace c29348048
