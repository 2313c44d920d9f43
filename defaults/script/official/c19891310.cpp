// 3 Level 3 monsters. Once per battle, while your Machine monster battles: you can detach 1
// material from this card; negate the effects of the cards your opponent controls, and your
// opponent cannot activate cards or effects, until the end of the Damage Step. If this face-up card
// leaves the field: you can target 1 other Geargia card in your Graveyard; add it to your hand.
#include "card_script.h"
#include "families/geargia.h"

namespace c19891310 {

constexpr Passcode id = 19891310;

static bool discon(const Call& call) {
  Card mine = Duel::GetBattleMonster(call.tp);
  return mine && mine.IsRace(RACE_MACHINE) && mine.IsFaceup();
}

static void disop(const Call& call) {
  Card c = call.Handler();
  for (Card tc :
       Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable))) {
    tc.NegateEffects(c, RESET_PHASE | PHASE_DAMAGE, true);
  }
  PlayerEffect(c, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.tp);
}

static bool thcon(const Call& call) { return call.Handler().IsPreviousPosition(POS_FACEUP); }

static bool thtg(const Call& call) {
  Query others = Own(call.tp, LOCATION_GRAVE)
                     .Where(geargia::IsMember)
                     .Where(&Card::IsAbleToHand)
                     .Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, others, 1, 1, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 3, .count = 3});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetHintTiming(TIMING_ATTACK | TIMING_BATTLE_PHASE)
      .SetCondition(discon)
      .SetCost(Cost::AND({Cost::DetachFromSelf(1), Cost::SoftOncePerBattle(id)}))
      .SetOperation(disop)
      .Register();

  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GEARGIA}};
}

}  // namespace c19891310
