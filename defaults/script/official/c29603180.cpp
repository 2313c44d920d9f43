// Target 1 card you control and 1 card your opponent controls: destroy them, and this card gains
// half the combined original ATK of the face-up Fiends destroyed from the Monster Zones until the
// end of this turn. Once per turn.
#include "card_script.h"

namespace c29603180 {

constexpr Passcode id = 29603180;

static bool destg(const Call& call) {
  if (call.chkc) return false;
  Query own = Own(call.tp, LOCATION_ONFIELD), theirs = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.IsProbe()) return Duel::IsExistingTarget(own) && Duel::IsExistingTarget(theirs);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, own);
  targets.Merge(step::Target(call.tp, HINTMSG_DESTROY, theirs));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static bool was_faceup_fiend(Card c) {
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_MZONE) &&
         (c.GetPreviousRaceOnField() & RACE_FIEND);
}

static void desop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() || Duel::Destroy(targets, REASON_EFFECT) == 0) return;
  Group fiends = Duel::GetOperatedGroup().Filter(was_faceup_fiend);
  Card c = step::FaceupSelf(call);
  if (fiends.empty() || !c) return;
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(Half(fiends.GetSum(&Card::GetBaseAttack)))
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29603180
