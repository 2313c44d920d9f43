// What the Azamina, Diabell and Sinful Spoils cards share: monsters placed face-up in a Spell &
// Trap Zone as Continuous Spells, which are later Special Summoned back from there.
#pragma once

#include "card_script.h"

namespace azamina {

// Places the card face-up in its owner's Spell & Trap Zone, where it is a Continuous Spell until it
// leaves the field (being turned face-down does not end it). The type change is the placer's.
// False when the card did not arrive.
inline bool PlaceAsContinuousSpell(Card placer, Player mover, Card card, bool enabled) {
  if (!Duel::MoveToField(card, mover,
                         {.to = card.GetOwner(),
                          .location = LOCATION_SZONE,
                          .position = POS_FACEUP,
                          .enabled = enabled})) {
    return false;
  }
  Effect spell = SingleEffect(placer, EFFECT_CHANGE_TYPE)
                     .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                     .SetValue(TYPE_SPELL | TYPE_CONTINUOUS)
                     .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET));
  card.RegisterEffect(spell);
  return true;
}

// Free Spell & Trap Zones of the player, less the one that a Spell or Trap being activated from
// the hand is about to take when the card is the activating player's own.
inline int FreeZonesFor(const Call& call, Card card) {
  Player owner = card.GetOwner();
  int free = Duel::GetLocationCount(owner, LOCATION_SZONE);
  Card handler = call.Handler();
  if (owner == call.tp && call.e.IsHasType(EFFECT_TYPE_ACTIVATE) &&
      handler.IsLocation(LOCATION_HAND)) {
    --free;
  }
  return free;
}

}  // namespace azamina
