// What the GOAT Toon monsters share: summoned from the hand while their controller has the Toon
// world, they wait a turn, pay to attack, go past the opponent's monsters unless a Toon stands
// there, and fall with the Toon world.
#pragma once

#include "families/goat.h"
#include "families/toon.h"

namespace goat_toons {

constexpr Passcode kWorld = toon::kWorld;
constexpr int kAttackCost = 500;

inline bool IsFaceupToon(Card c) { return c.IsFaceup() && toon::IsToon(c); }

// The opponent of the monster's controller controls a face-up Toon monster.
inline bool FacesAToon(Effect e) {
  return Duel::IsExistingMatchingCard(
      Opposing(e.GetHandlerPlayer(), LOCATION_MZONE).Where(IsFaceupToon));
}

// Summoned by any of these, it cannot attack that turn; the first is registered first.
inline void AddAttackDelay(Card c, Code first, std::initializer_list<Code> others = {}) {
  Watcher(c, first)
      .SetOperation([](const Call& call) {
        SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
            .SetReset(RESETS_STANDARD_PHASE_END)
            .RegisterOn(call.Handler());
      })
      .RegisterWithClones(others);
}

// How many monsters the procedure Tributes, by the Toon's current Level.
inline int TributesFor(Card toon) {
  int level = toon.GetLevel();
  return level >= 7 ? 2 : level >= 5 ? 1 : 0;
}

inline TributeOptions Tributes(Card toon, int count) {
  return {.min = count, .max = count, .summoned = toon};
}

inline bool ProcedureCondition(Effect, Card toon) {
  if (!toon) return true;
  Player player = toon.GetControler();
  if (!toon::HasWorld(player)) return false;
  int count = TributesFor(toon);
  // Without Tributes nothing frees a zone: one must be free already.
  if (count == 0) return step::HasRoom(player);
  return Duel::CheckReleaseGroup(player, Tributes(toon, count));
}

inline bool ProcedureTarget(const Call& call) {
  int count = TributesFor(call.c);
  if (count == 0) return true;
  TributeOptions options = Tributes(call.c, count);
  options.cancelable = true;
  Group picked = Duel::SelectReleaseGroup(call.tp, options);
  if (picked.empty()) return false;
  call.e.SetLabelObject(picked);
  return true;
}

inline void ProcedureOperation(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group picked = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::Release(picked, REASON_COST);
}

// The body of the Toons that summon themselves: the events of `delays` keep it from attacking in
// the turn of its summon.
inline void AddSummonedToon(Card c, std::initializer_list<Code> delays) {
  c.EnableReviveLimit();
  SummonProcedure(c, LOCATION_HAND)
      .SetCondition(ProcedureCondition)
      .SetTarget(ProcedureTarget)
      .SetOperation(ProcedureOperation)
      .Register();
  toon::AddSelfDestruction(c);
  SingleEffect(c, EFFECT_DIRECT_ATTACK)
      .SetCondition([](Effect e) { return !FacesAToon(e); })
      .Register();
  SingleEffect(c, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetCondition(FacesAToon)
      .SetValue([](Effect, Card target) { return !IsFaceupToon(target); })
      .Register();
  SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK).SetCondition(FacesAToon).Register();
  AddAttackDelay(c, EVENT_SPSUMMON_SUCCESS, delays);
  SingleEffect(c, EFFECT_ATTACK_COST)
      .SetCost([](Effect, Card, Player player) { return Duel::CheckLPCost(player, kAttackCost); })
      .SetOperation([](const Call& call) {
        if (!goat::AttackCostIsDue(call, LOCATION_MZONE)) return;
        Duel::PayLPCost(call.tp, kAttackCost);
        Duel::AttackCostPaid();
      })
      .Register();
}

}  // namespace goat_toons
