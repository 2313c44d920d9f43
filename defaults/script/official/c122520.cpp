// (Quick Effect): you can return 1 face-up Level 5 or higher Performapal monster you control to the
// hand; Special Summon this card from your hand. You can use this effect of this card's name only
// once per turn. The effects of an opponent's monster that battles this card are negated during
// that battle. If this card attacks while you control another face-up Performapal monster: you can
// destroy the attack target.
#include "families/performapal.h"

namespace c122520 {

constexpr Passcode id = 122520;

static Query returnable(const Call& call) {
  bool room = Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0;
  return Own(call.tp, LOCATION_MZONE).Where([room](Card c) {
    return performapal::IsFaceupMonster(c) && c.IsLevelAbove(5) && c.IsAbleToHandAsCost() &&
           (room || c.GetSequence() < 5);
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call));
  Card card = step::SelectOne(call.tp, HINTMSG_RTOHAND, returnable(call));
  Duel::SendtoHand(card, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 0 &&
           step::Summonable(call)(call.Handler());
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

// The monster this card battles, while both are still in the battle: either back on the field after
// it left is a new card outside it, though the battle still names it.
static bool battling(Effect e, Card c) {
  Card self = e.GetHandler();
  return c == self.GetBattleTarget() && c.IsRelateToBattle() && self.IsRelateToBattle();
}

static bool descon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(performapal::IsFaceupMonster).Except(call.Handler()));
}

static bool destg(const Call& call) {
  Card target = Duel::GetAttackTarget();
  // Only while both are still in the battle: either that has moved on since is another card, though
  // the battle still names it.
  if (call.IsProbe()) {
    return Duel::GetAttacker() == call.Handler() && call.Handler().IsRelateToBattle() && target &&
           target.IsRelateToBattle();
  }
  Duel::SetTargetCard(target);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  return true;
}

// This card that left the battle and came back is a new card that attacks nothing.
static void desop(const Call& call) {
  Card target = Duel::GetFirstTarget();
  if (!call.Handler().IsRelateToBattle()) return;
  if (target && target.IsRelateToBattle()) Duel::Destroy(target, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(step::SummonSelf)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget(battling)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_CONFIRM)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL}};
}

}  // namespace c122520
