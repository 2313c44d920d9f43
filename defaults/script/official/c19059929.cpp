// Target 1 face-down card in your opponent's Spell & Trap Zone, which cannot be activated in
// answer; while this card stays and keeps it as target, its effects cannot be activated.
// Beast-Warrior monsters you control gain 100 ATK.
#include "families/fire_fist.h"

namespace c19059929 {

constexpr Passcode id = 19059929;

static Query facedown(const Call& call) {
  return Opposing(call.tp, LOCATION_SZONE).Where(&Card::IsFacedown);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, facedown(call));
  Card locked = step::Target(call.tp, aux::Stringid(id, 0), facedown(call)).GetFirst();
  if (call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) {
    Duel::SetChainLimit([locked](Effect responding) { return responding.GetHandler() != locked; });
  }
  return true;
}

static bool still_locked(Effect e) { return e.GetOwner().IsHasCardTarget(e.GetHandler()); }

static void activate(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc || !tc.IsFacedown()) return;
  c.SetCardTarget(tc);
  SingleEffect(c, EFFECT_CANNOT_TRIGGER)
      .SetProperty(EFFECT_FLAG_OWNER_RELATE)
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetCondition(still_locked)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  fire_fist::AddBeastWarriorBoost(c);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19059929
