// If this card is Normal Summoned: you can target 1 Level 4 DARK monster with 0 ATK or 0 DEF in
// your Graveyard, except one of this card's name; Special Summon it in Defense Position, with its
// effects negated. Once per turn.
#include "card_script.h"
#include "families/summon_revivers.h"

namespace c24062258 {

constexpr Passcode id = 24062258;

static bool spfilter(Card c) {
  return c.IsLevel(4) && c.IsAttribute(ATTRIBUTE_DARK) && c.GetCode() != id &&
         (c.GetAttack() == 0 || c.IsDefenseBelow(0));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(summon_revivers::ReviveNegated(
          spfilter, {.position = POS_FACEUP_DEFENSE, .tested = POS_FACEUP_DEFENSE}))
      .SetCountLimit(1, id)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24062258
