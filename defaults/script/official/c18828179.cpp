// You can Special Summon this card from your hand by Tributing 1 of the monster that it names. You
// can discard 1 WATER card to target 1 face-down card on the field; destroy it.
#include "card_script.h"

namespace c18828179 {

constexpr Passcode id = 18828179;
constexpr Passcode kTribute = 45045866;

static bool spfilter(Card c) { return c.IsCode(kTribute); }

static bool water(Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Tribute(spfilter)).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::DiscardToGrave(water))
      .Does(action::DestroyFacedownTarget(Anyones(LOCATION_ONFIELD, &Card::IsFacedown)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kTribute}}; }

}  // namespace c18828179
