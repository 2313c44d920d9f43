// 2 Effect Monsters. Fusion Summon 1 monster with materials from your field. If a monster is Fusion
// Summoned to a zone that this card points to: Special Summon 1 monster with 1000 or less ATK from
// your hand. Each once per turn.
#include "card_script.h"

namespace c12450071 {

constexpr Passcode id = 12450071;

static bool cfilter(Card c) {
  return c.IsFaceup() && c.IsType(TYPE_FUSION) && c.IsFusionSummoned();
}
static bool spfilter(Card c) { return c.IsAttackBelow(1000); }

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 2, .max = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(Fusion::Summon({.matfilter = Fusion::OnFieldMat()}))
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::zptcon(cfilter))
      .Does(action::Summon(Yours(LOCATION_HAND, spfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12450071
