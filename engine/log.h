// The duel's log, for a person to follow. Nothing is formatted unless somebody reads it, and
// formatting runs no script.
#pragma once

#include <string>

#include "game.h"

namespace engine {

std::string Describe(Card card);  // "<passcode>#<n>": the passcode and which card of the duel it is
std::string Describe(const Group& cards);
std::string Describe(Effect effect);
std::string Describe(Player player);
std::string Describe(Location location);
std::string Describe(Position position);
std::string Describe(Phase phase);
inline std::string Describe(int number) { return std::to_string(number); }
inline std::string Describe(const char* text) { return text; }
inline std::string Describe(std::string text) { return text; }

// Log(player, " draws ", cards)
template <class... Parts>
void Log(const Parts&... parts) {
  UnwindIfEnded();
  if (game().logging) game().observer.Logged((Describe(parts) + ...));
}

}  // namespace engine
