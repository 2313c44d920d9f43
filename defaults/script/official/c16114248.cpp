// 2 Machine monsters with the same name. This card can attack directly.
#include "families/roid.h"

namespace c16114248 {

constexpr Passcode id = 16114248;
// A card that bears it passes the name test for the other material.
constexpr Code kTakesAnyName = Code(511002961);

// Whether `other`, as a material for this summon, bears `c`'s name or may stand for any name.
static bool names_alike(Card c, Card other, const AsMaterial& as) {
  return other.IsSummonCode(c.GetCodes(as), as) || other.IsHasEffect(kTakesAnyName);
}

// The pair is tested as it is picked, the second against the first, so it passes when either of
// the two, picked second, would.
static bool same_name_machine(Card c, const AsMaterial& as, const Group& chosen) {
  if (!c.IsRace(RACE_MACHINE, as)) return false;
  Group others = chosen.Filter([c](Card other) { return other != c; });
  if (others.empty()) return true;
  return others.IsExists(
      [&](Card other) { return names_alike(c, other, as) || names_alike(other, c, as); });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, same_name_machine, 2);
  SingleEffect(c, EFFECT_DIRECT_ATTACK).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16114248
