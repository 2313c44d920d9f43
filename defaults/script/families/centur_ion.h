// What the Centur-Ion cards share.
#pragma once

#include "card_script.h"

namespace centur_ion {

inline bool IsCenturIon(Card c) { return c.IsSetCard(SET_CENTUR_ION); }

}  // namespace centur_ion
