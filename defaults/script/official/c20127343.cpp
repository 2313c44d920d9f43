// Once per turn: you can declare an Attribute and target 1 face-up monster on the field; it becomes
// that Attribute until the end of this turn.
#include "card_script.h"

namespace c20127343 {

constexpr Passcode id = 20127343;

static bool target(const Call& call) {
  // With chkc set, one given card is tested as a target against the Attribute already stored in
  // the label, and nothing is announced or selected.
  if (call.chkc) {
    return call.chkc->IsLocation(LOCATION_MZONE) && call.chkc->IsFaceup() &&
           call.chkc->IsAttributeExcept(call.e.GetLabel<Attribute>());
  }
  Query faceup = Both(LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.IsProbe()) return Duel::IsExistingTarget(faceup);
  Group candidates = Duel::GetTargetGroup(faceup);
  // The Attribute must be declared before the monster is picked, because the filter below uses it
  // to narrow the candidates.
  Attribute declared = Duel::AnnounceAnotherAttribute(candidates, call.tp);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_FACEUP);
  Group chosen = candidates.FilterSelect(
      call.tp, [declared](Card c) { return c.IsAttributeExcept(declared); });
  // FilterSelect only picks from a group, so the choice is recorded as the target here for
  // operation to find.
  Duel::SetTargetCard(chosen);
  // The label carries the declared Attribute to operation, which has no other way to learn it.
  call.e.SetLabel(declared);
  return true;
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_CHANGE_ATTRIBUTE, call.e.GetLabel<Attribute>(),
             RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20127343
