// Cannot be Special Summoned except from your hand or Graveyard by banishing 3 other Infernoid
// monsters from your hand or Graveyard, while the Levels and Ranks of the face-up Effect monsters
// you control total 8 or less. If this card is Special Summoned: you can destroy all Spells and
// Traps on the field, except face-up Void cards. Once per turn, when another monster's effect is
// activated (Quick Effect): you can Tribute 1 monster; negate the activation, and if you do, banish
// that monster.
#include "families/infernoid.h"

namespace c23440231 {

constexpr Passcode id = 23440231;

static bool swept(Card c) { return c.IsSpellTrap() && (c.IsFacedown() || !c.IsSetCard(SET_VOID)); }

static bool answers(const Call& call) {
  return call.re.GetHandler() != call.Handler() && call.re.IsMonsterEffect();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Infernoid::RegisterSummonProcedure(c, 3);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyAll(Anyones(LOCATION_ONFIELD, swept)))
      .Register();

  infernoid::AddNegation(c, id, answers);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INFERNOID, SET_VOID}};
}

}  // namespace c23440231
