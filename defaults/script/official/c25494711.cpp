// During your Main Phase 1: you can make this card gain ATK equal to the combined ATK of the other
// face-up Deskbot monsters you control, except 25494711, until the end of your opponent's turn;
// other monsters you control cannot attack this turn. Your opponent cannot activate cards or
// effects while this card is attacking or being attacked. If this card would be destroyed, you can
// destroy 1 other face-up Deskbot card you control instead. Once per turn.
#include "families/deskbot.h"

namespace c25494711 {

constexpr Passcode id = 25494711;

static bool atkcon(const Call&) { return Duel::IsPhase(PHASE_MAIN1); }

static Query allies(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return deskbot::IsFaceupMember(c) && !c.IsCode(id);
  });
}

static bool locked_out(Effect e, Card c) { return c.GetFieldID() != e.GetLabel(); }

static bool atktg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(allies(call.tp));
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetProperty(EFFECT_FLAG_OATH)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabel(call.Handler().GetFieldID())
      .SetTarget(locked_out)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int sum = Duel::GetMatchingGroup(allies(call.tp)).GetSum(&Card::GetAttack);
  Effect up = SingleEffect(c, EFFECT_UPDATE_ATTACK)
                  .SetValue(sum)
                  .SetReset(RESETS_STANDARD_PHASE_END | RESET_OPPO_TURN);
  c.RegisterEffect(up);
}

// Back on the field after it left, this card is a new card outside the battle, though the battle
// still names it; taken by the other player, it battles for no one: the attacker fights for the
// turn player, the attacked monster for the other one.
static bool battling(Effect e) {
  Card c = e.GetHandler();
  if (!c.IsRelateToBattle()) return false;
  if (Duel::GetAttacker() == c) return c.IsControler(Duel::GetTurnPlayer());
  return Duel::GetAttackTarget() == c && !c.IsControler(Duel::GetTurnPlayer());
}

static Query substitutes(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Except(call.Handler()).Where([e = call.e](Card c) {
    return deskbot::IsFaceupMember(c) && c.IsDestructable(e) &&
           !c.IsStatus(STATUS_DESTROY_CONFIRMED);
  });
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !c.IsReason(REASON_REPLACE) && c.IsOnField() && c.IsFaceup() &&
           Duel::IsExistingMatchingCard(substitutes(call));
  }
  return step::PickSubstitute(call, substitutes(call));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(1)
      .SetCondition(battling)
      .Register();

  Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_MZONE)
      .SetTarget(reptg)
      .SetOperation(step::DestroySubstitute)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DESKBOT}};
}

}  // namespace c25494711
