// Cannot be Special Summoned. A monster this card destroys by battle has its effects negated. While
// this card attacks, the opponent cannot activate Spell or Trap cards.
#include "families/ancient_gear.h"

namespace c10509340 {

constexpr Passcode id = 10509340;

static void operation(const Call& call) {
  Card c = call.Handler();
  Card partner = Duel::GetAttackTarget();
  if (partner == c) partner = Duel::GetAttacker();
  if (!partner || c.IsStatus(STATUS_BATTLE_DESTROYED) ||
      !partner.IsStatus(STATUS_BATTLE_DESTROYED)) {
    return;
  }
  step::NegateMonster(c, partner, RESET_EVENT | RESETS_STANDARD_EXC_GRAVE);
}

static void initial_effect(Card c) {
  c.AddCannotBeSpecialSummoned();

  Watcher(c, EVENT_BATTLED).SetOperation(operation).Register();

  ancient_gear::AddAttackLock(c, ancient_gear::IsSpellTrapCard);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10509340
