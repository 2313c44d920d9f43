// Target the weapon that this card names, equipped to the bearer that it names under your control:
// send the weapon to the Graveyard, and destroy all monsters the opponent controls.
#include "card_script.h"

namespace c29228350 {

constexpr Passcode id = 29228350;
constexpr Passcode kWeapon = 48568432;
constexpr Passcode kBearer = 12079734;

static Group victims(const Call& call) {
  return Duel::GetFieldGroup(call.Opponent(), LOCATION_MZONE);
}

static bool target(const Call& call) {
  Query weapons = Both(LOCATION_SZONE).Where([tp = call.tp](Card c) {
    Card bearer = c.GetEquipTarget();
    return c.IsCode(kWeapon) && bearer && bearer.IsControler(tp) && bearer.IsCode(kBearer);
  });
  if (call.chkc) return call.chkc->IsControler(call.tp) && weapons.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(weapons) && !victims(call).empty();
  Duel::SetOperationInfo(CATEGORY_TOGRAVE,
                         TheCards(step::Target(call.tp, HINTMSG_TOGRAVE, weapons)));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(victims(call)));
  return true;
}

static void activate(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoGrave(tc, REASON_EFFECT);
  Duel::Destroy(victims(call), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kWeapon, kBearer}};
}

}  // namespace c29228350
