// If you control no monsters, or only Psychic and Wyrm monsters, you can Normal Summon this card
// without Tributing. You can discard 1 Psychic or Wyrm monster; Special Summon this card from your
// Graveyard as a Tuner, but banish it when it leaves the field. You cannot Special Summon monsters
// the turn you activate this, except Level or Rank 3 or higher monsters. You can use this effect
// of this card's name only once per turn.
#include "families/virtual_world.h"

namespace c20799347 {

constexpr Passcode id = 20799347;

static bool psychic_or_wyrm(Card c) { return c.IsRace(RACE_PSYCHIC | RACE_WYRM); }

static void assume_tuner(Card c) { c.AssumeProperty(ASSUME_TYPE, c.GetType() | TYPE_TUNER); }

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    assume_tuner(c);
    return step::CanSummonSelf(call);
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e)) {
    assume_tuner(c);
    if (Duel::SpecialSummonStep(c, call.tp)) {
      step::Give(c, c, EFFECT_ADD_TYPE, TYPE_TUNER, RESET_EVENT | RESETS_STANDARD,
                 EFFECT_FLAG_CANNOT_DISABLE);
      SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT)
          .SetDescription(aux::SystemString(3300))
          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
          .SetValue(LOCATION_REMOVED)
          .SetReset(RESET_EVENT | RESETS_REDIRECT)
          .Register();
    }
    Duel::SpecialSummonComplete();
  }
  virtual_world::LockLowSummons(call, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  NoTributeProcedure(
      c, when::None(
             Yours(LOCATION_MZONE, [](Card m) { return m.IsFacedown() || !psychic_or_wyrm(m); })))
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::Discard(psychic_or_wyrm))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20799347
