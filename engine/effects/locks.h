// The usual ways in which lasting effects forbid, protect and permit.
#pragma once

#include "game.h"

namespace engine {

// A lock of the code lies on the card, or on the player for the cards that its target accepts.
// That target is called with (e, card, player, details...).
template <class... Ts>
bool IsLocked(EffectCode code, Card card, Player player, const Ts&... details) {
  if (game().index[code].empty()) return false;
  if (FirstEffectOn(card, code)) return true;
  return std::ranges::any_of(EffectsOn(player, code), [&](Effect lock) {
    return Passes(lock, lock->target, card, player, details...);
  });
}

// The player is under a lock of the code that makes no exception.
bool IsWhollyLocked(EffectCode code, Player player);

// An effect of the code on a card or a player holds in this case: its value says so, or it has
// none.
template <class CardOrPlayer, class... Ts>
bool AnyHolds(CardOrPlayer holder, Code code, const Ts&... arguments) {
  if (game().index[code].empty()) return false;
  return std::ranges::any_of(EffectsOn(holder, code), [&](Effect effect) {
    return Passes(effect, effect->value, arguments...);
  });
}

// The effects of a code on the card whose counts the player has not used up.
Effects UsableEffectsOn(Card card, Code code, Player user);

// The effects of a code on the monster, and those on its controller whose target accepts it.
Effects RulesOn(Card monster, Code code);
bool IsUnder(Card monster, Code code);
// One of those holds for `other`.
bool HoldsAgainst(Card monster, Code code, Card other);

}  // namespace engine
