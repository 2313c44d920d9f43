// If this card is sent to the Graveyard as Synchro Material: target 1 monster your opponent
// controls; change its battle position.
#include "families/synchron.h"

namespace c25652655 {

constexpr Passcode id = 25652655;

static bool postg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsCanChangePosition);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group target = step::Target(call.tp, HINTMSG_POSCHANGE, monsters);
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(target));
  return true;
}

static void posop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::ChangeBattlePosition(tc);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(step::SentAsSynchroMaterial)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25652655
