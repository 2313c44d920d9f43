// What the Crystron cards share: the destroy-and-summon effects that then keep the Extra Deck to
// Machines, and the Synchro Monsters that revive a monster when they are destroyed.
#pragma once

#include "card_script.h"

namespace crystron {

inline bool IsMember(Card c) { return c.IsSetCard(SET_CRYSTRON); }
inline bool IsFaceupMember(Card c) { return c.IsFaceup() && IsMember(c); }

// "This card was Synchro Summoned, and was destroyed in the Monster Zone by battle or an effect."
inline bool DestroyedAfterSynchroSummon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsSynchroSummoned() &&
         (call.r & (REASON_EFFECT | REASON_BATTLE));
}

// "If this Synchro Summoned card is destroyed: you can target 1 card among those; Special Summon
// it." The places give the candidates, other than this card.
inline void AddRevivalWhenDestroyed(Card c, StringId description, QueryOf places) {
  auto candidates = [places](const Call& call) {
    Effect e = call.e;
    Player tp = call.tp;
    return places(call).Except(call.Handler()).Where([e, tp](Card other) {
      return other.IsCanBeSpecialSummoned(e, tp);
    });
  };
  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(description)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(DestroyedAfterSynchroSummon)
      .Does(action::SummonTarget(candidates))
      .Register();
}

}  // namespace crystron
