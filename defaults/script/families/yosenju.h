// What the Yosenju cards share: the return to the hand at the End Phase of the turn a monster was
// Normal Summoned, and the gains given to the family's face-up monsters.
#pragma once

#include "card_script.h"

namespace yosenju {

inline bool Is(Card c) { return c.IsSetCard(SET_YOSENJU); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && c.IsMonster() && Is(c); }

inline constexpr CounterKind kCounter{0x33};

// The face-up Yosenju monsters you control gain that much ATK.
inline void RaiseAll(const Call& call, int amount, ResetFlags reset,
                     EffectFlag property = EFFECT_FLAG_NONE) {
  for (Card monster : Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(IsFaceupMonster))) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, amount, reset, property);
  }
}

// If this card is Normal Summoned: return it to the hand during the End Phase of that turn, even
// if it was turned face-down or banished for a time in between.
inline void AddEndPhaseReturn(Card c, StringId description = STRING_NONE) {
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabel(description)
      .SetOperation([](const Call& call) {
        constexpr ResetFlags kKept = RESETS_STANDARD & ~(RESET_TEMP_REMOVE | RESET_TURN_SET);
        Card self = call.Handler();
        ForcedTrigger(self, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
            .SetDescription(call.e.GetLabel<StringId>())
            .Does(action::Forced(action::ReturnSelfToHand()))
            .SetCountLimit(1)
            .SetReset(RESET_EVENT | kKept | RESET_PHASE | PHASE_END)
            .Register();
      })
      .Register();
}

}  // namespace yosenju
