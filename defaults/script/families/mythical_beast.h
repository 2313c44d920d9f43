// What the Mythical Beast cards share: Pendulum monsters that gather Spell Counters as Spell Cards
// resolve, and effects paid for with those counters from anywhere on their player's field.
#pragma once

#include "card_script.h"

namespace mythical_beast {

inline bool IsPendulum(Card c) {
  return c.IsFaceup() && c.IsSetCard(SET_MYTHICAL_BEAST) && c.IsType(TYPE_PENDULUM);
}

// Each time a Spell Card's activation resolves while this card is in the Monster Zone: place
// `count` Spell Counters on it.
inline void AddSpellCounterAccrual(Card c, int count) {
  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(aux::chainreg)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetLabel(count)
      .SetOperation([](const Call& call) {
        Card self = call.Handler();
        if (call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsSpellEffect() &&
            self.GetFlagEffect(1) > 0) {
          self.AddCounter(COUNTER_SPELL, call.e.GetLabel());
        }
      })
      .Register();
}

// Pays that many Spell Counters from any of the player's cards.
inline Callback PayCounters(int count) {
  return Cost::RemoveCounterFromField(COUNTER_SPELL, count);
}

// A monster of the Extra Deck that has a zone to come to.
inline bool HasZoneFromExtra(Player tp, Card c) {
  return Duel::GetLocationCountFromEx(tp, {}, c) > 0;
}

// The player has this card alone in the Pendulum Zones.
inline bool AloneInPendulumZones(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_PZONE, LOCATION_NONE) == 1;
}

}  // namespace mythical_beast
