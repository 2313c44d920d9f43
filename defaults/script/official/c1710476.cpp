// Cannot be Special Summoned, except from your hand by banishing 1 1546123 from your Extra Deck.
// There can only be 1 face-up Malefic monster on the field. Destroy it while there is no face-up
// Field Spell. Other monsters you control cannot declare an attack.
#include "families/malefic.h"

namespace c1710476 {

constexpr Passcode id = 1710476;
constexpr Passcode kBanished = 1546123;

static bool falls(Effect) {
  return !Duel::IsExistingMatchingCard(Both(LOCATION_FZONE).Where(&Card::IsFaceup));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.SetUniqueOnField(Side::Both, aux::MaleficUniqueFilter(c), LOCATION_MZONE);
  aux::AddMaleficSummonProcedure(c, kBanished, LOCATION_EXTRA);

  malefic::AddSelfDestruction(c, falls);

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect e, Card other) { return other != e.GetHandler(); })
      .Register();

  malefic::AddSummonCondition(c);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kBanished}}; }

}  // namespace c1710476
