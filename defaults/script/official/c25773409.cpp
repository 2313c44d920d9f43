// At the end of the Damage Step, if this card was attacked while in Defense Position: put the
// attacker on top of the Deck.
#include "card_script.h"
#include "families/battle_endings.h"

namespace c25773409 {

constexpr Passcode id = 25773409;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return Duel::GetAttackTarget() == c && Duel::GetAttacker() &&
         (c.GetBattlePosition() & POS_DEFENSE) != 0 && battle_endings::KeepSelf(call);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(Duel::GetAttacker()));
  return true;
}

static void operation(const Call& call) {
  if (!battle_endings::StillSelf(call)) return;
  Card attacker = Duel::GetAttacker();
  if (attacker && attacker.IsRelateToBattle()) {
    Duel::SendtoDeck(attacker, SEQ_DECKTOP, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25773409
