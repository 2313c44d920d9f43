// What the GOAT variants of monsters that gather counts on the field and Tribute themselves to
// summon share.
#pragma once

#include "families/goat.h"

namespace goat_gatherers {

// "Each time a Spell Card is activated, place 1 Spell Counter on this card when it resolves (max.
// 3). You can Tribute this card with 3 Spell Counters: Special Summon 1 copy of the named monster
// from your hand, Deck or Graveyard. If there is none, show your hand and Deck."
inline void AddSpellCounterSummon(Card c, Passcode id, Passcode summoned) {
  c.EnableCounterPermit(COUNTER_SPELL);
  c.SetCounterLimit(COUNTER_SPELL, 3);

  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(aux::chainreg)
      .Register();

  // Only a Spell activated while this card was already here counts.
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED)
      .SetOperation([](const Call& call) {
        Card c = call.Handler();
        if (call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsActiveType(TYPE_SPELL) &&
            c.GetFlagEffect(1) > 0) {
          c.AddCounter(COUNTER_SPELL, 1);
        }
      })
      .Register();

  constexpr Location kPlaces = LOCATION_DECK | LOCATION_HAND | LOCATION_GRAVE;
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost([](const Call& call) {
        Card c = call.Handler();
        if (call.IsProbe()) return c.GetCounter(COUNTER_SPELL) == 3 && c.IsReleasable();
        Duel::Release(c, REASON_COST);
        return true;
      })
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) return goat::FreeZonesWithout(call.tp, call.Handler()) > 0;
        return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(0, call.tp, kPlaces));
      })
      .SetOperation([summoned](const Call& call) {
        if (!step::HasRoom(call.tp)) return;
        goat::SummonOrReveal(call,
                             Own(call.tp, kPlaces).Where(aux::NecroValleyFilter([summoned](Card m) {
                               return m.IsCode(summoned);
                             })));
      })
      .Register();
}

}  // namespace goat_gatherers
