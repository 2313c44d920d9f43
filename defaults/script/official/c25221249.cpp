// Once per turn, when a face-up Battlewasp monster you control is targeted for an attack: you can
// Special Summon 1 Battlewasp card from your Deck or hand, then place 1 counter on this card and
// end your opponent's Battle Phase. At the End Phase, if this card has 2 or more counters, send it
// to the Graveyard.
#include "families/battlewasp.h"

namespace c25221249 {

constexpr Passcode id = 25221249;
constexpr CounterKind kCounter{0x14b};

static bool spcon(const Call& call) {
  Card attacked = Duel::GetAttackTarget();
  return attacked && attacked.IsControler(call.tp) && attacked.IsFaceup() &&
         battlewasp::IsMember(attacked);
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_HAND).Where(battlewasp::IsMember);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !step::HasRoom(call.tp)) return;
  if (!step::SummonOne(call, summonable(call))) return;
  if (!c.IsCanAddCounter(kCounter, 1) || !c.AddCounter(kCounter, 1)) return;
  Duel::BreakEffect();
  step::EndBattlePhase(call.Opponent());
}

static bool tgcon(const Call& call) { return call.Handler().GetCounter(kCounter) >= 2; }

static void tgop(const Call& call) { Duel::SendtoGrave(call.Handler(), REASON_EFFECT); }

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  Activation(c).SetHintTiming(TIMING_NONE, TIMING_ATTACK).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::Summon(summonable, {}, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetCondition(tgcon)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BATTLEWASP}};
}

}  // namespace c25221249
