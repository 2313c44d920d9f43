// GOAT variants that change the ATK or DEF of every face-up monster of a kind on one side, in the
// Damage Step too.
#pragma once

#include "families/goat.h"

namespace goat_side_statistics {

// The activation: the probe asks for one monster of the set, and nothing is targeted or declared.
inline Effect SideActivation(Card c, QueryOf affected) {
  return goat::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetTarget([affected](const Call& call) {
        return !call.IsProbe() || Duel::IsExistingMatchingCard(affected(call));
      });
}

// Gives each monster the change under each code, until the end of the turn.
inline void ChangeEach(Card source, const Group& monsters, const std::vector<EffectCode>& codes,
                       int amount) {
  for (Card monster : monsters) {
    for (EffectCode code : codes) {
      step::Give(source, monster, code, amount, RESETS_STANDARD_PHASE_END);
    }
  }
}

// The whole operation for a change that is the same for all: the amount is computed only when
// there is a monster to change.
inline Callback ChangeAll(QueryOf affected, std::initializer_list<EffectCode> codes,
                          std::function<int(const Call&, const Group&)> amount) {
  std::vector<EffectCode> kept(codes);
  return [affected, kept, amount](const Call& call) {
    Group monsters = Duel::GetMatchingGroup(affected(call));
    if (monsters.empty()) return;
    ChangeEach(call.Handler(), monsters, kept, amount(call, monsters));
  };
}

inline int RollOneDie(const Call& call) { return Duel::TossDice(call.tp, 1).front(); }

}  // namespace goat_side_statistics
