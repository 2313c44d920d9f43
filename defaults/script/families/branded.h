// What the Branded, Despia, Dogmatika and Ecclesia cards share.
#pragma once

#include "card_script.h"

namespace branded {

// CARD_ALBAZ itself, or a monster that names it.
inline bool IsAlbazOrListing(Card c) {
  return c.IsCode(CARD_ALBAZ) || (c.IsMonster() && c.ListsCode(CARD_ALBAZ));
}

// A Fusion Monster whose materials name CARD_ALBAZ.
inline bool ListsAlbazAsMaterial(Card c) {
  return c.IsFusionMonster() && c.ListsCodeAsMaterial(CARD_ALBAZ);
}

// A Fusion, Synchro, Xyz or Link Monster.
inline bool IsExtraDeckKind(Card c) { return c.IsType(TYPE_EXTRA); }

// For the whole duel: each Fusion Monster sent to a Graveyard puts a flag under `code`, until the
// end of the turn, on the player who now controls it, the owner of that Graveyard.
inline void FlagFusionsSentToGrave(Card c, Passcode code) {
  aux::GlobalCheck(code, [c, code] {
    DuelWatcher(c, EVENT_TO_GRAVE)
        .SetLabel(code)
        .SetOperation([](const Call& call) {
          for (Card sent : call.eg) {
            if (sent.IsType(TYPE_FUSION)) {
              Duel::RegisterFlagEffect(sent.GetControler(), call.e.GetLabel(),
                                       RESET_PHASE | PHASE_END);
            }
          }
        })
        .RegisterFor(PLAYER_0);
  });
}

}  // namespace branded
