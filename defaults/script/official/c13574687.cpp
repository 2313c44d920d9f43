// One named Tuner + 1 or more non-Tuners. Once per turn: target 1 face-up monster; destroy it, and
// its controller takes half its ATK as damage.
#include "card_script.h"

namespace c13574687 {

// Activation picks a face-up monster on either side and announces destruction and damage;
// resolution finds that target again and works from its stats at that time.
constexpr Passcode id = 13574687;
constexpr Passcode kTuner = 6142213;

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, monsters).GetFirst();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc));
  // This amount is a forecast, as operation computes it anew: a target with 2000 ATK now and 1000
  // at resolution announces 1000 but inflicts 500.
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(tc.GetControler(), Half(tc.GetAttack())));
  return true;
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  // Damage and controller are read before Destroy, while the monster is still on the field.
  int damage = Half(tc.GetAttack());
  Player controller = tc.GetControler();
  // If nothing is destroyed, no damage follows.
  if (Duel::Destroy(tc, REASON_EFFECT) > 0) Duel::Damage(controller, damage, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::Named(kTuner)});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {kTuner}, .material = {kTuner}};
}

}  // namespace c13574687
