// 2+ Zombie monsters. You can only control 1 face-up card of this name. Negate the effects of
// monsters your opponent activates while they are banished. When a monster is Special Summoned from
// the Graveyard, except this card, or when a monster effect is activated in the Graveyard: you can
// target 1 monster on the field, except this card; make its ATK 0, and if you do, negate its
// effects. You can use this effect of this card's name twice per turn, and only once per chain.
#include "families/mayakashi.h"

namespace c2645637 {

constexpr Passcode id = 2645637;

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.rp == call.Opponent() &&
         call.re.IsMonsterEffect() &&
         Duel::GetChainInfo(call.ev).triggering.location == LOCATION_REMOVED;
}

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static bool from_grave(const Call& call) {
  Card self = call.Handler();
  return call.eg.IsExists(
      [self](Card c) { return c != self && c.IsSummonLocation(LOCATION_GRAVE); });
}

static bool in_grave(const Call& call) {
  return call.re.IsMonsterEffect() &&
         Duel::GetChainInfo(call.ev).triggering.location == LOCATION_GRAVE;
}

static Query weakened(const Call& call) {
  return Both(LOCATION_MZONE).Except(call.Handler()).Where(&Card::HasNonZeroAttack);
}

static bool atktg(const Call& call) {
  if (call.chkc) return weakened(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return !call.Handler().HasFlagEffect(id) && step::CanTarget(call, weakened(call));
  }
  call.Handler().RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_CHAIN);
  Group target = step::Target(call.tp, HINTMSG_FACEUP, weakened(call));
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(target));
  return true;
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.GetAttack() <= 0) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, 0);
  if (tc.GetAttack() != 0) return;
  tc.NegateEffects(c);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.SetUniqueOnField(Side::You, id);
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_ZOMBIE), .min = 2});

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(2, id)
      .SetCondition(from_grave)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register()
      .Clone()
      .SetCode(EVENT_CHAINING)
      .SetCondition(in_grave)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c2645637
