// Cannot be Special Summoned except from your hand or Graveyard by banishing 3 other Infernoid
// monsters from your hand or Graveyard, while the Levels and Ranks of the face-up Effect monsters
// you control total 8 or less. If this card is Special Summoned: you can destroy all other monsters
// on the field. Once per turn, when a Spell or Trap effect is activated (Quick Effect): you can
// Tribute 1 monster; negate the activation, and if you do, banish that card.
#include "families/infernoid.h"

namespace c14799437 {

constexpr Passcode id = 14799437;

static Query others(const Call& call) { return Both(LOCATION_MZONE).Except(call.Handler()); }

static bool answers(const Call& call) { return call.re.IsSpellTrapEffect(); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Infernoid::RegisterSummonProcedure(c, 3);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyAll(others))
      .Register();

  infernoid::AddNegation(c, id, answers);

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INFERNOID}};
}

}  // namespace c14799437
