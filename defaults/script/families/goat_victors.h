// GOAT variants that answer the destruction of the monster that they battled.
#pragma once

#include <algorithm>

#include "families/goat.h"

namespace goat_victors {

inline bool DestroyedOpposingMonster(const Call& call) {
  Card destroyed = goat::DestroyedBattleTarget(call);
  return destroyed && destroyed.IsControler(call.Opponent());
}

inline bool DestroyedDefender(const Call& call) {
  Card destroyed = goat::DestroyedBattleTarget(call);
  return destroyed && destroyed.IsPosition(POS_DEFENSE);
}

// An operation: this card's ATK changes for as long as it is face-up and not negated. The change is
// given with no face-up or relation test; only a card that has left the field is out of its reach.
inline Callback ChangeOwnAttack(int amount) {
  return [amount](const Call& call) {
    Card c = call.Handler();
    if (c.IsLocation(LOCATION_MZONE)) {
      step::Give(c, c, EFFECT_UPDATE_ATTACK, amount, RESET_EVENT | RESETS_STANDARD_DISABLE);
    }
  };
}

// ---- Attacking again

inline bool IsAnyFaceup(Attribute attribute) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where([attribute](Card c) {
    return c.IsFaceup() && c.IsAttribute(attribute);
  }));
}

inline bool IsAnyWindFaceup() { return IsAnyFaceup(ATTRIBUTE_WIND); }

// When this card's attack destroys an opponent's monster and `requirement` holds, it can attack
// once more in a row.
inline Effect ChainAttackTrigger(Card c, Callback requirement) {
  return OptionalTrigger(c, EVENT_BATTLED)
      .SetCondition([requirement](const Call& call) {
        return Duel::GetAttacker() == call.Handler() && DestroyedOpposingMonster(call) &&
               call.Handler().CanChainAttack() && requirement(call);
      })
      .SetOperation([] { Duel::ChainAttack(); });
}

// ---- Summoned from the hand by banishing two monsters of those Attributes from the Graveyard

inline Effect BanishPairProcedure(Card c, Attribute attributes, GroupCheck fits = {}) {
  auto candidate = [attributes](Card monster) {
    return monster.IsAttribute(attributes) && aux::SpElimFilter(monster, {.faceup = true});
  };
  return PaidProcedure(c, LOCATION_HAND,
                       price::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, candidate),
                                     {.min = 2, .check = fits, .cancelable = true}));
}

// ---- The two monsters that are summoned for Life Points

constexpr Passcode kSummoningCard = 53569894;
constexpr int kSummoningCost = 500;

inline bool CanPayForSummon(Effect, Card c) {
  Player player = c.GetControler();
  return step::HasRoom(player) && Duel::CheckLPCost(player, kSummoningCost) &&
         Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where([](Card other) {
           return other.IsFaceup() && other.IsCode(kSummoningCard);
         }));
}

inline void ForbidAttackThisTurn(const Call& call) {
  step::Give(call.Handler(), call.Handler(), EFFECT_CANNOT_ATTACK, {}, RESETS_STANDARD_PHASE_END);
}

// All their effects. When `condition` holds, the opponent takes half the battle target's statistic.
inline void AddPaidMonsterEffects(Card c, Passcode id, Callback condition, Measure statistic) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .WhileIn(LOCATION_GRAVE)
      .Register();

  SummonProcedure(c, LOCATION_HAND)
      .SetCondition(CanPayForSummon)
      .SetOperation([](const Call& call) { Duel::PayLPCost(call.tp, kSummoningCost); })
      .Register();

  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(condition)
      .SetTarget([statistic](const Call& call) {
        if (call.IsProbe()) return true;
        int half = Half(static_cast<int>(statistic(call.Handler().GetBattleTarget())));
        return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), std::max(half, 0));
      })
      .SetOperation(step::DamageTargetPlayer)
      .Register();

  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetOperation(ForbidAttackThisTurn)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

}  // namespace goat_victors
