// You can Tribute Summon this card by Tributing 1 Tribute Summoned monster. If this card is Tribute
// Summoned: target 1 or 2 face-down cards on the field; destroy them. If this card was Tribute
// Summoned by Tributing an EARTH monster, you also draw 1 card.
#include "families/monarch.h"

namespace c15545291 {

constexpr Passcode id = 15545291;

static Query facedown(const Call& call) {
  return Places(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD).Where(&Card::IsFacedown);
}

static bool destg(const Call& call) {
  if (call.chkc) return facedown(call).Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, facedown(call), 1, 2);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  if (monarch::TakeTributeNote(call.e)) {
    call.e.SetCategory(CATEGORY_DESTROY | CATEGORY_DRAW);
    Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  } else {
    call.e.SetCategory(CATEGORY_DESTROY);
  }
  return true;
}

static void desop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e).Filter(&Card::IsFacedown);
  if (!targets.empty()) Duel::Destroy(targets, REASON_EFFECT);
  if (Duel::GetOperationInfo(0, CATEGORY_DRAW)) {
    Duel::BreakEffect();
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  monarch::AddOneTributeProcedure(c, id);

  Effect destroy = ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 1))
                       .SetCategory(CATEGORY_DESTROY)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET)
                       .SetCondition(monarch::WasTributeSummoned)
                       .SetTarget(destg)
                       .SetOperation(desop)
                       .Register();
  monarch::AddTributeCheck(c, destroy, ATTRIBUTE_EARTH);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15545291
