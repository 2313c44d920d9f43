// 1 Level 4 or lower Cyberse. Once per turn by name, if sent to the Graveyard as material for the
// Link Summon of a Cyberse with 2300 or more original ATK: Special Summon this card, but banish it
// when it leaves the field.
#include "card_script.h"

namespace c30342076 {

constexpr Passcode id = 30342076;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsLevelBelow(4) && c.IsRace(RACE_CYBERSE, as);
}

static bool condition(const Call& call) {
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_GRAVE) || call.r != REASON_LINK) return false;
  Card summoned = c.GetReasonCard();
  return summoned.IsRace(RACE_CYBERSE) && summoned.GetBaseAttack() >= 2300;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = matfilter, .min = 1, .max = 1});

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .Does(action::SummonSelfBanishedOnLeaving())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30342076
