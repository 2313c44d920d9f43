// Target 1 BUJIN Xyz monster you control; banish it, then return all other monsters on the field to
// the hand. Until the End Phase of your next turn, neither player can Normal, Flip or Special
// Summon monsters, and neither player takes any damage. During that End Phase, Special Summon the
// banished monster, then you can attach 1 BUJIN monster from your Graveyard to it as material.
#include "families/bujin.h"

namespace c11221418 {

constexpr Passcode id = 11221418;
constexpr ResetFlags kUntilReturn = RESET_PHASE | PHASE_END | RESET_SELF_TURN;
// The return and the watcher that lifts the lock wait for an End Phase of the player's that is
// played.
constexpr ResetFlags kUntilReturnPlayed = kUntilReturn | RESET_PLAYED;

static Query others(Card except) {
  return Both(LOCATION_MZONE).Where(&Card::IsAbleToHand).Except(except);
}

static bool filter(Card c) {
  return c.IsFaceup() && bujin::IsMember(c) && c.IsType(TYPE_XYZ) && c.IsAbleToRemove() &&
         Duel::IsExistingMatchingCard(others(c));
}

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(filter);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(monsters);
  Card tc = step::Target(call.tp, HINTMSG_REMOVE, monsters).GetFirst();
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(tc));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(Duel::GetMatchingGroup(others(tc))));
  return true;
}

// The player's own turn in whose End Phase the lock ends and the monster returns, or, when that
// turn was skipped whole, the first turn of the player's after it that is played. That End Phase
// uses the return up, whether it could be activated there or not.
static bool spresetcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::GetTurnCount(call.tp) >= call.e.GetLabel();
}

static bool sptg(const Call& call) {
  Query materials = Own(call.tp, LOCATION_GRAVE).Where(bujin::IsMonster);
  if (call.chkc) return materials.Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group material;
  if (Duel::IsExistingTarget(materials)) {
    material = step::Target(call.tp, HINTMSG_XMATERIAL, materials);
  }
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.cards = material, .count = material.size()});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.e.GetLabelObject<Card>()));
  return true;
}

static void spop(const Call& call) {
  Card banished = call.e.GetLabelObject<Card>();
  if (!banished.HasFlagEffect(id) || Duel::SpecialSummon(banished, call.tp) == 0) return;
  Card material = step::RelatedTarget(call);
  if (material) Duel::Overlay(banished, material);
}

constexpr int kLocks = 6;

// The six lock effects are chained through their label objects, from the watcher's on. After them
// comes the return, when there is one: this End Phase uses it up, whether it can be activated here
// or not, so that it still resolves now and never again in a later End Phase of the player's.
static void resetall(const Call& call) {
  Effect lock = call.e.GetLabelObject<Effect>();
  for (int i = 0; i < kLocks && lock; ++i) {
    Effect next = lock.GetLabelObject<Effect>();
    lock.Reset();
    lock = next;
  }
  if (lock && !lock.IsDeleted()) lock.SetReset(kUntilReturnPlayed, 1);
  call.e.Reset();
}

static Effect lock(Card c, Player tp, Effect comeback) {
  Effect summon = PlayerEffect(c, EFFECT_CANNOT_SUMMON, Side::Both).SetReset(kUntilReturn, 2);
  Effect flip = summon.Clone().SetCode(EFFECT_CANNOT_FLIP_SUMMON);
  Effect special = flip.Clone().SetCode(EFFECT_CANNOT_SPECIAL_SUMMON);
  Effect damage =
      PlayerEffect(c, EFFECT_CHANGE_DAMAGE, Side::Both).SetValue(0).SetReset(kUntilReturn, 2);
  Effect effect_damage = damage.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE);
  Effect hint = Effect::CreateEffect(c)
                    .SetDescription(aux::Stringid(id, 2))
                    .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_CLIENT_HINT)
                    .SetTargetRange(Side::Both)
                    .SetReset(kUntilReturn, 2);
  Effect chain[kLocks] = {summon, flip, special, damage, effect_damage, hint};
  for (int i = 0; i + 1 < kLocks; ++i) chain[i].SetLabelObject(chain[i + 1]);
  if (comeback) hint.SetLabelObject(comeback);
  for (Effect e : chain) e.RegisterFor(tp);
  return summon;
}

static void activate(const Call& call) {
  Card c = call.Handler();
  int returns_in = Duel::GetTurnCount(call.tp) + 1 + (Duel::IsTurnPlayer(call.Opponent()) ? 1 : 0);
  Card tc = step::RelatedTarget(call);
  Effect comeback;
  if (tc && Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) > 0) {
    tc.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
    Group returned = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsAbleToHand));
    if (!returned.empty()) Duel::SendtoHand(returned, REASON_EFFECT);
    comeback = ForcedTrigger(c, LOCATION_NONE, EVENT_PHASE + PHASE_END)
                   .SetDescription(aux::Stringid(id, 0))
                   .SetCategory(CATEGORY_SPECIAL_SUMMON)
                   .SetProperty(EFFECT_FLAG_CARD_TARGET)
                   .SetCountLimit(1)
                   .SetCondition(spresetcon)
                   .SetLabel(returns_in)
                   .SetLabelObject(tc)
                   .SetTarget(sptg)
                   .SetOperation(spop)
                   .SetReset(kUntilReturnPlayed, 2)
                   .RegisterFor(call.tp);
  }
  Effect first = lock(c, call.tp, comeback);
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(spresetcon)
      .SetLabel(returns_in)
      .SetLabelObject(first)
      .SetOperation(resetall)
      .SetReset(kUntilReturnPlayed, 2)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUJIN}}; }

}  // namespace c11221418
