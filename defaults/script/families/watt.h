// What the Watt cards share: the archetype, their Synchro procedure, and the direct hit that their
// monsters punish.
#pragma once

#include "card_script.h"

namespace watt {

inline bool Is(Card c) { return c.IsSetCard(SET_WATT); }

// 1 Watt Tuner + 1 or more non-Tuner Thunder monsters.
inline void AddSynchroProcedure(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfArchetype(SET_WATT),
                            .others = Synchro::NonTuner(material::OfRace(RACE_THUNDER))});
  c.EnableReviveLimit();
}

// This card inflicted battle damage to the opponent by attacking directly.
inline bool DirectHit(const Call& call) { return call.ep != call.tp && !Duel::GetAttackTarget(); }

}  // namespace watt
