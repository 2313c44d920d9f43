// What the library's procedures need to keep an answer that no script had a say in. Not for cards.
#pragma once

#include <cstdint>
#include <vector>

#include "card.h"

namespace Duel {

// The callbacks that the engine has run so far in this duel, and how many of them are running now,
// one inside another.
struct CallbacksRun {
  std::uint64_t count = 0;
  int running = 0;
};
CallbacksRun GetCallbacksRun();

// The cards in the player's places, in the order in which GetFieldGroup finds them, and with only
// the face-up ones if so asked. They are found in place, with no query made and no observer told
// of a search that found none: for the lists that the procedures of a listing share while the
// listing mark holds, when no observer wants to hear of that.
std::vector<Card> GetListedCards(Player player, Location places, bool face_up_only);

}  // namespace Duel
