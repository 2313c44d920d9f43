// The name that the field has, from a Field Spell or from EFFECT_CHANGE_ENVIRONMENT.
#include "game.h"
#include "piles.h"

using namespace engine;

namespace {

// A `wanted` that is no real player stands for both sides.
bool Includes(Player wanted, Player player) { return !wanted.IsReal() || wanted == player; }

// Those of Field Spells first.
std::vector<Passcode> EnvironmentNames(Player player, Location places) {
  Cards cards;
  for (Player side : BOTH_PLAYERS) {
    if (Includes(player, side)) CollectCards(side, places, cards);
  }
  std::vector<Passcode> names;
  for (Card card : cards) {
    // A face-down card, or one whose effects are not enabled, gives the field no name; any other
    // may give several.
    if (!card.IsFaceup() || !card.IsStatus(STATUS_EFFECT_ENABLED)) continue;
    for (Passcode name : card.GetCodes()) names.push_back(name);
  }
  // Added after the cards, so that GetEnvironment, which takes the front name, prefers a Field
  // Spell.
  for (Effect effect : EffectsInForce(EFFECT_CHANGE_ENVIRONMENT)) {
    if (Includes(player, effect.GetHandlerPlayer()))
      names.push_back(ValueOf(effect).As<Passcode>());
  }
  return names;
}

}  // namespace

Passcode Duel::unwrapped::GetEnvironment(Player player) {
  std::vector<Passcode> names = EnvironmentNames(player, LOCATION_FZONE);
  return names.empty() ? 0 : names.front();
}

bool Duel::IsEnvironment(Passcode code, Player player, Location places) {
  // IsEnvironment accepts any of the names, not just the first, and with no places given it looks
  // at the Field Zone.
  std::vector<Passcode> names = EnvironmentNames(player, places ? places : LOCATION_FZONE);
  return AnyOf(names).Has(code);
}
