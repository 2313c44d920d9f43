// What the Photon and Galaxy cards share: the tests of either family.
#pragma once

#include "card_script.h"

namespace photon {

inline bool Is(Card c) { return c.IsSetCard(SET_PHOTON); }
inline bool IsPhotonOrGalaxy(Card c) { return c.IsSetCard({SET_PHOTON, SET_GALAXY}); }
inline bool IsLight(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT); }

}  // namespace photon
