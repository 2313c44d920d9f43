// 2 Level 8 monsters. Once per turn, when your Normal or Magikey monster destroys an opponent's
// monster by battle: you can detach 1 material from this card; inflict damage to your opponent
// equal to the destroyed monster's original ATK. Once per turn, during your opponent's Main Phase
// (Quick Effect): you can target 1 face-up monster your opponent controls with the same Attribute
// as a Normal or Magikey monster on your field or in your Graveyard; detach 1 material from this
// card, and if you do, banish that monster.
#include "families/magikey.h"

namespace c26988374 {

constexpr Passcode id = 26988374;

static bool damcon(const Call& call) {
  Card mine = Duel::GetBattleMonster(call.tp);
  Card theirs = Duel::GetBattleMonster(call.Opponent());
  return mine && theirs && theirs.GetBaseAttack() > 0 && magikey::IsNormalOrMagikey(mine) &&
         theirs.IsPreviousControler(call.Opponent());
}

static bool damtg(const Call& call) {
  Card theirs = Duel::GetBattleMonster(call.Opponent());
  int damage = theirs ? theirs.GetBaseAttack() : 0;
  if (call.IsProbe()) return damage > 0;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), damage);
}

static void damop(const Call&) { step::DamageTargetPlayer(); }

static bool rmcon(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && Duel::IsMainPhase();
}

static bool shares_attribute(Player tp, Card c) {
  Attribute attribute = c.GetAttribute();
  return Duel::IsExistingMatchingCard(
      Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([attribute](Card partner) {
        return partner.IsFaceup() && magikey::IsNormalOrMagikey(partner) &&
               partner.IsAttribute(attribute);
      }));
}

static bool rmtg(const Call& call) {
  Player tp = call.tp;
  Query banished = Opposing(tp, LOCATION_MZONE).Where([tp](Card c) {
    return c.IsFaceup() && c.IsAbleToRemove() && shares_attribute(tp, c);
  });
  if (call.IsProbe() && !call.chkc &&
      !call.Handler().CheckRemoveOverlayCard(tp, 1, REASON_EFFECT)) {
    return false;
  }
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, banished);
}

static void rmop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || c.RemoveOverlayCard(call.tp, 1, 1, REASON_EFFECT) == 0) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::Remove(tc, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 8, .count = 2});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1)
      .SetCondition(damcon)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1)
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MAGIKEY}};
}

}  // namespace c26988374
