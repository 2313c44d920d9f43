// Shared by the lasting Spells and Traps that ask for an upkeep, count their controller's Standby
// Phases, or enforce a rule on the field at every re-check.
#pragma once

#include "card_script.h"

namespace upkeep_and_enforcers {

inline bool InControllersTurn(Effect e) {
  return Duel::IsTurnPlayer(e.GetHandler().GetControler());
}

// During each of its controller's Standby Phases: the controller pays the price or the card is
// destroyed. `can_pay` and `pay` take the controller.
inline void AddStandbyUpkeep(Card c, StringId question, bool (*can_pay)(Player),
                             void (*pay)(Player)) {
  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCountLimit(1)
      .SetCondition(InControllersTurn)
      .SetOperation([question, can_pay, pay](const Call& call) {
        Card card = call.Handler();
        Player controller = card.GetControler();
        if (can_pay(controller) && Duel::SelectYesNo(controller, question)) {
          pay(controller);
        } else {
          Duel::Destroy(card, REASON_COST);
        }
      })
      .Register();
}

// The countdown that the activation starts on its card: it leaves the field in its controller's
// second Standby Phase after the activation. Activated in one of them, it leaves that one out: the
// watcher keeps its turn as the label, and outlasts one more.
inline void StartCountdown(const Call& call) {
  Card c = call.Handler();
  c.SetTurnCounter(0);
  int left_out =
      Duel::IsTurnPlayer(call.tp) && Duel::IsPhase(PHASE_STANDBY) ? Duel::GetTurnCount() : 0;
  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetLabel(left_out)
      .SetCondition(
          [](Effect e) { return InControllersTurn(e) && Duel::GetTurnCount() != e.GetLabel(); })
      .SetOperation([](const Call& call) {
        Card card = call.Handler();
        card.SetTurnCounter(card.GetTurnCounter() + 1);
        if (card.GetTurnCounter() == 2) Duel::Destroy(card, REASON_RULE);
      })
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN,
                left_out ? 3 : 2)
      .Register();
}

// An enforcer waits while the Damage Step is before damage calculation, and during it.
inline bool EnforcerWaits() {
  return (Duel::IsPhase(PHASE_DAMAGE) && !Duel::IsDamageCalculated()) ||
         Duel::IsPhase(PHASE_DAMAGE_CAL);
}

}  // namespace upkeep_and_enforcers
