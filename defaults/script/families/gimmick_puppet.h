// The Gimmick Puppet cards: machines that gather in the Graveyard and come back at Level 8.
#pragma once

#include "card_script.h"

namespace gimmick_puppet {

inline bool IsPuppet(Card c) { return c.IsSetCard(SET_GIMMICK_PUPPET) && c.IsMonster(); }

inline bool IsLevel8Puppet(Card c) { return c.IsSetCard(SET_GIMMICK_PUPPET) && c.GetLevel() == 8; }

}  // namespace gimmick_puppet
