// Which effects a player is offered, at some point of play.
#pragma once

#include "events.h"

namespace engine {

// What may start a chain. Once it has a link, any effect that is fast enough may join it.
enum class Opening {
  Nothing,
  AnswersOnly,  // to the event of the window
  Fast,
  FastOrIgnition,  // the older rules' priority of the turn player
  Anything,
};

struct Offer {
  Effect effect;
  std::shared_ptr<Occurrence> occurrence = {};  // none for a free activation

  const Event& event() const;
};

using Offers = std::vector<Offer>;

Offers OffersTo(Player player, Opening opening);
// The forced quick effects that the player has to activate.
Offers ForcedOffersTo(Player player);

}  // namespace engine
