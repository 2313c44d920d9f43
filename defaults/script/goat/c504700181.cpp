// Must be Special Summoned properly first. This card is also EARTH, WATER, FIRE and WIND, in the
// hand, Graveyard and Monster Zone, unless an effect has changed its Attribute to one that has
// nothing in common with its own.
#include "card_script.h"

namespace c504700181 {

constexpr Passcode id = 504700181;
constexpr Attribute kAdded = static_cast<Attribute>(0xf);

static bool addcon(Effect e) {
  Card c = e.GetHandler();
  Effect change = c.IsHasEffect(EFFECT_CHANGE_ATTRIBUTE);
  if (!change) return true;
  Callback value = change.GetValue();
  std::int64_t changed = value.IsFunction() ? value(change, c).Int() : value(change).Int();
  return (changed & c.GetOriginalAttribute()) != 0;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_ADD_ATTRIBUTE)
      .WhileIn(LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(addcon)
      .SetValue(kAdded)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700181
