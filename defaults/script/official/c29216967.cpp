// When this card is Normal Summoned: you can send 1 "Gimmick Puppet" monster from your Deck to the
// Graveyard.
#include "families/gimmick_puppet.h"

namespace c29216967 {

constexpr Passcode id = 29216967;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .Does(action::SendToGrave(Yours(LOCATION_DECK, gimmick_puppet::IsPuppet)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GIMMICK_PUPPET}};
}

}  // namespace c29216967
