// What the answers to a battle's outcome share.
#pragma once

#include "card_script.h"

namespace battle_aftermath {

// The condition's second half: the destroyed monster's battle target is the opponent's attacker,
// still in the battle.
inline bool DestroyedByTheirAttacker(const Call& call, Card destroyed) {
  Card attacker = destroyed.GetBattleTarget();
  return attacker && attacker.IsRelateToBattle() && attacker.IsControler(call.Opponent()) &&
         attacker == Duel::GetAttacker();
}

// A target function that makes the attacker the link's target without a selection. No card passes
// the target test.
inline bool AimAtAttacker(const Call& call) {
  if (call.chkc) return false;
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) return attacker && attacker.IsCanBeEffectTarget(call.e);
  Duel::SetTargetCard(attacker);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(attacker));
  return true;
}

// The attacker, while it is related to the link and still the opponent's. Otherwise empty.
inline Card TheirAttacker(const Call& call) {
  Card attacker = step::RelatedTarget(call);
  return attacker && attacker.IsControler(call.Opponent()) ? attacker : Card();
}

// Monsters in the player's Deck with ATK at most the damage taken.
inline Query UpToTheDamage(const Call& call, Filter filter) {
  int damage = call.ev;
  return Own(call.tp, LOCATION_DECK).Where([damage, filter](Card c) {
    return c.IsMonster() && c.IsAttackBelow(damage) && filter(c);
  });
}

inline Query AnyUpToTheDamage(const Call& call) { return UpToTheDamage(call, {}); }

}  // namespace battle_aftermath
