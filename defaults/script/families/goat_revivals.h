// What the GOAT variants of the monsters that summon from the Graveyard, Deck and Extra Deck
// share.
#pragma once

#include "card_script.h"

namespace goat_revivals {

// ---- Coming back at the owner's next Standby Phase after a destruction by a card effect

// The arrival record, once its card has passed the test of what destroyed it: the flag lasts until
// the end of the owner's next Standby Phase that is played, whether or not the card could come back
// there; one that is skipped hands it on. Its label is the turn when the card arrived during the
// owner's Standby Phase, so that it does not come back in that same phase.
inline void RecordArrival(const Call& call, Passcode id) {
  Card c = call.Handler();
  constexpr ResetFlags kReset =
      RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN | RESET_PLAYED;
  if (Duel::IsTurnPlayer(call.tp) && Duel::GetCurrentPhase() == PHASE_STANDBY) {
    call.e.SetLabel(Duel::GetTurnCount());
    c.RegisterFlagEffect(id, kReset, {.reset_count = 2});
  } else {
    call.e.SetLabel(0);
    c.RegisterFlagEffect(id, kReset);
  }
}

inline bool RevivalDue(const Call& call, Passcode id) {
  return call.e.GetLabelObject<Effect>().GetLabel() != Duel::GetTurnCount() &&
         Duel::IsTurnPlayer(call.tp) && call.Handler().HasFlagEffect(id);
}

// Declares the summon, and uses up the record: each destruction leads to one attempt.
inline bool TargetRevival(const Call& call, Passcode id) {
  if (call.IsProbe()) return true;
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  call.Handler().ResetFlagEffect(id);
  return true;
}

inline void Revive(const Call& call, SummonType type) {
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e)) Duel::SpecialSummon(c, call.tp, {.type = type});
}

// Registers the arrival record with the operation given, and the revival that reads it.
inline void AddNextStandbyRevival(Card c, Callback record, StringId description, Callback condition,
                                  Callback target, Callback operation) {
  Effect arrival = Watcher(c, EVENT_TO_GRAVE)
                       .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                       .SetOperation(record)
                       .Register();
  ForcedTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(description)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .SetLabelObject(arrival)
      .Register();
}

// ---- Summoning from the Graveyard or the Deck in either position

inline constexpr SummonOptions kEitherPosition = {.position =
                                                      POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE};

}  // namespace goat_revivals
