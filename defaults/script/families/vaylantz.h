// What the Vaylantz cards share: the summon from a Pendulum Zone into the Main Monster Zone of the
// same column, the answer to a move between Monster Zones, and the lock that follows some summons.
#pragma once

#include "card_script.h"

namespace vaylantz {

inline bool Is(Card c) { return c.IsSetCard(SET_VAYLANTZ); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && c.IsMonster() && Is(c); }

// The Main Monster Zone of the card's column; none past the fifth column.
inline Zones ColumnZone(Card c) {
  int sequence = c.GetSequence();
  return sequence > 4 ? 0 : (Zones{1} << sequence) & ZONES_MMZ;
}

// Ignition in the Pendulum Zone, once per turn by passcode: Special Summon this card into the Main
// Monster Zone of its column; then `after`, if the card was still related.
inline Effect AddColumnSummon(Card c, Passcode id, Callback condition = {},
                              void (*after)(const Call&) = nullptr) {
  Effect e = Ignition(c, LOCATION_PZONE)
                 .SetDescription(aux::Stringid(id, 0))
                 .SetCategory(CATEGORY_SPECIAL_SUMMON)
                 .SetCountLimit(1, id)
                 .SetTarget([](const Call& call) {
                   Card self = call.Handler();
                   if (call.IsProbe()) {
                     Zones zone = ColumnZone(self);
                     return zone != 0 &&
                            Duel::GetLocationCount(call.tp, LOCATION_MZONE, {.zones = zone}) > 0 &&
                            self.IsCanBeSpecialSummoned(call.e, call.tp, {.zones = zone});
                   }
                   return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
                 })
                 .SetOperation([after](const Call& call) {
                   Card self = step::RelatedSelf(call);
                   if (!self) return;
                   Zones zone = ColumnZone(self);
                   if (zone != 0) Duel::SpecialSummon(self, call.tp, {.zones = zone});
                   if (after) after(call);
                 });
  if (condition) e.SetCondition(condition);
  return e.Register();
}

// For the rest of the turn you cannot Special Summon, except Vaylantz monsters or from the Extra
// Deck.
inline void LockOthers(const Call& call, Passcode id) {
  step::LockSpecialSummons(
      call, [](Card c) { return !Is(c) && !c.IsLocation(LOCATION_EXTRA); }, aux::Stringid(id, 3));
}

// A trigger of this card, when it moves from one Monster Zone to another.
inline Effect MovedTrigger(Card c) {
  return OptionalTrigger(c, EVENT_MOVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition([](const Call& call) {
        Card self = call.Handler();
        return self.IsLocation(LOCATION_MZONE) && self.IsPreviousLocation(LOCATION_MZONE);
      });
}

}  // namespace vaylantz
