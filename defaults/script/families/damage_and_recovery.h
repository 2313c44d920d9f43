// What the Spells and Traps that inflict damage or restore Life Points share.
#pragma once

#include "card_script.h"

namespace damage_and_recovery {

// The target of CATEGORY_DAMAGE to the opponent, or CATEGORY_RECOVER for you, of `each` for every
// one of the cards. There must be at least one.
inline Callback AimPerCard(Category category, int each, QueryOf cards) {
  return [=](const Call& call) {
    int count = Duel::GetMatchingGroupCount(cards(call));
    if (call.IsProbe()) return count > 0;
    Player player = category == CATEGORY_DAMAGE ? call.Opponent() : call.tp;
    return step::AimAtPlayer(category, player, each * count);
  };
}

// That target, with an operation that counts the cards again.
inline Action PerCard(Category category, int each, QueryOf cards) {
  auto operation = [=](const Call& call) {
    Player player = Duel::GetChainInfo().target_player;
    int amount = each * Duel::GetMatchingGroupCount(cards(call));
    if (category == CATEGORY_DAMAGE) {
      Duel::Damage(player, amount, REASON_EFFECT);
    } else {
      Duel::Recover(player, amount, REASON_EFFECT);
    }
  };
  return {category, EFFECT_FLAG_PLAYER_TARGET, AimPerCard(category, each, cards), operation};
}

// Destroys a target that still passes the filter, and then damages both players at once.
inline Action DestroyAndDamageBoth(QueryOf monsters, int amount) {
  auto target = [=](const Call& call) {
    if (call.IsProbe()) return step::CanTarget(call, monsters(call));
    step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, monsters(call));
    Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(PLAYER_ALL, amount));
    return true;
  };
  auto operation = [=](const Call& call) {
    Card tc = step::RelatedTarget(call);
    if (!tc || !monsters(call).Accepts(tc) || !Duel::Destroy(tc, REASON_EFFECT)) return;
    Duel::Damage(call.Opponent(), amount, REASON_EFFECT, /*step=*/true);
    Duel::Damage(call.tp, amount, REASON_EFFECT, /*step=*/true);
    Duel::RDComplete();
  };
  return {CATEGORY_DESTROY | CATEGORY_DAMAGE, EFFECT_FLAG_CARD_TARGET, target, operation};
}

}  // namespace damage_and_recovery
