// Shared by the monsters that place counters on themselves when they are summoned.
#pragma once

#include "card_script.h"

namespace counter_monsters {

inline constexpr CounterKind kBattleCounter{0x1f};

// A forced trigger on its own summon: place as many counters of the kind as its label says on
// this card, if it is still there. The caller gives the label and registers it.
inline Effect PlaceOnSummon(Card c, EventCode event, CounterKind kind) {
  auto target = [kind](const Call& call) {
    return step::Declare(call, CATEGORY_COUNTER,
                         {.count = call.e.GetLabel(), .player = PLAYER_0, .param = kind});
  };
  auto operation = [kind](const Call& call) {
    if (Card c = step::RelatedSelf(call)) c.AddCounter(kind, call.e.GetLabel());
  };
  return ForcedTrigger(c, event)
      .SetCategory(CATEGORY_COUNTER)
      .SetTarget(target)
      .SetOperation(operation);
}

// How a battle costs the monster a counter.
enum class Loss {
  kEachBattle,   // at the end of each Damage Step in which it battled
  kOnWrongCall,  // only when its player calls a coin toss wrong then
};

// When Normal Summoned: place `counters` counters on this card. It cannot be destroyed by battle.
// At the end of each Damage Step in which it battled, it loses a counter, or, with none left, it is
// destroyed. Both conditions are read when the Damage Step ends, so one end never does both; and
// only while it is still in that battle: once it has left the field, even to come back a new card,
// it battled nothing.
inline void AddBattleBudget(Card c, Passcode id, int counters, Loss loss = Loss::kEachBattle) {
  c.EnableCounterPermit(kBattleCounter);
  PlaceOnSummon(c, EVENT_SUMMON_SUCCESS, kBattleCounter)
      .SetDescription(aux::Stringid(id, 0))
      .SetLabel(counters)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();

  auto battled = [](Effect e) { return e.GetHandler().IsRelateToBattle(); };
  auto holds = [](Effect e) { return e.GetHandler().HasCounter(kBattleCounter); };
  auto remove = [](Card c, Player tp) { c.RemoveCounter(tp, kBattleCounter, 1, REASON_EFFECT); };
  Effect lose = ForcedTrigger(c, EVENT_DAMAGE_STEP_END)
                    .SetDescription(aux::Stringid(id, 1))
                    .SetCondition([battled, holds](Effect e) { return battled(e) && holds(e); });
  if (loss == Loss::kEachBattle) {
    lose.SetOperation([remove](const Call& call) {
      if (Card c = step::FaceupSelf(call)) remove(c, call.tp);
    });
  } else {
    lose.SetCategory(CATEGORY_COIN)
        .SetTarget(
            [](const Call& call) { return step::Declare(call, CATEGORY_COIN, Amount(call.tp, 1)); })
        .SetOperation([remove](const Call& call) {
          if (!Duel::CallCoin(call.tp)) remove(call.Handler(), call.tp);
        });
  }
  lose.Register();

  ForcedTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition([battled, holds](Effect e) { return battled(e) && !holds(e); })
      .SetTarget([](const Call& call) {
        return call.IsProbe() || step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
      })
      .SetOperation([](const Call& call) {
        if (Card c = step::FaceupSelf(call)) Duel::Destroy(c, REASON_EFFECT);
      })
      .Register();
}

}  // namespace counter_monsters
