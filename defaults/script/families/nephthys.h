// What the Nephthys cards share: a card destroyed while it is on its way to the Graveyard acts
// from there in its controller's next Standby Phase.
#pragma once

#include "card_script.h"

namespace nephthys {

inline bool Is(Card c) { return c.IsSetCard(SET_NEPHTHYS); }

// The mark ends with the controller's first Standby Phase that is played after the destruction,
// whether or not the card acted there; one that is skipped hands it on.
constexpr ResetFlags kReturnReset =
    RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN | RESET_PLAYED;

// Marks the card when it reaches the Graveyard destroyed for one of the reasons in `causes`.
// Destroyed in its controller's own Standby Phase, it waits for the following one; the label holds
// that turn.
inline Effect AddReturnWatcher(Card c, Passcode id, Reason causes, bool all_causes) {
  return Watcher(c, EVENT_TO_GRAVE)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation([id, causes, all_causes](const Call& call) {
        Card card = call.Handler();
        if ((card.GetReason() & REASON_DESTROY) == REASON_NONE) return;
        Reason held = card.GetReason() & causes;
        if (all_causes ? held != causes : held == REASON_NONE) return;
        bool standby = Duel::IsTurnPlayer(call.tp) && Duel::IsPhase(PHASE_STANDBY);
        call.e.SetLabel(standby ? Duel::GetTurnCount() : 0);
        card.RegisterFlagEffect(id, kReturnReset, {.reset_count = standby ? 2 : 1});
      });
}

// The Standby trigger's condition: marked, in its controller's turn, and not the turn it was
// marked.
inline bool CanReturn(const Call& call, Passcode id) {
  Effect watcher = call.e.GetLabelObject<Effect>();
  return watcher.GetLabel() != Duel::GetTurnCount() && Duel::IsTurnPlayer(call.tp) &&
         call.Handler().HasFlagEffect(id);
}

}  // namespace nephthys
