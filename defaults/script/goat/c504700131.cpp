// Cannot be Special Summoned. During the End Phase of the turn it was Normal Summoned or flipped
// face-up: return it to the hand. When this card inflicts battle damage to your opponent: at the
// start of their next Draw Phase, they discard their entire hand; if that Draw Phase is skipped, at
// the next phase that takes place.
#include "card_script.h"

namespace c504700131 {

constexpr Passcode id = 504700131;

static bool discon(const Call& call) { return call.ep == call.Opponent(); }

// The watchers and the hint stand in a ring of label objects; the first watcher to run ends them
// all.
static void discard(const Call& call) {
  Player opponent = call.tp.Opponent();
  Group hand = Duel::GetFieldGroup(opponent, LOCATION_HAND);
  if (!hand.empty()) Duel::SendtoGrave(hand, REASON_DISCARD | REASON_EFFECT);
  std::vector<Effect> ring;
  for (Effect e = call.e; e && std::ranges::find(ring, e) == ring.end();
       e = e.GetLabelObject<Effect>()) {
    ring.push_back(e);
  }
  for (Effect e : ring) e.Reset();
}

static bool in_their_main_phase(const Call& call) {
  return Duel::IsMainPhase() && Duel::IsTurnPlayer(call.tp.Opponent());
}

static void disop(const Call& call) {
  Card c = call.Handler();
  Effect at_draw =
      DuelWatcher(c, EVENT_PREDRAW).SetOperation(discard).SetReset(RESET_PHASE | PHASE_DRAW);
  Effect at_standby =
      at_draw.Clone().SetCode(EVENT_PHASE + PHASE_STANDBY).SetReset(RESET_PHASE | PHASE_MAIN1);
  Effect in_main = at_draw.Clone().SetCode(EVENT_ADJUST).SetCondition(in_their_main_phase);
  at_draw.RegisterFor(call.tp);
  at_standby.RegisterFor(call.tp);
  in_main.RegisterFor(call.tp);
  Effect hint =
      aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 1), {.players = Side::Opponent});
  hint.SetReset(RESET_PHASE | PHASE_MAIN1);
  at_draw.SetLabelObject(at_standby);
  at_standby.SetLabelObject(in_main);
  in_main.SetLabelObject(hint);
  hint.SetLabelObject(at_draw);
}

static void initial_effect(Card c) {
  Spirit::AddProcedure(c, {EVENT_SUMMON_SUCCESS, EVENT_FLIP});
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(discon)
      .SetOperation(disop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700131
