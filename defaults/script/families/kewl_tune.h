// What the Kewl Tune cards share: the test of membership, the Tuner test that their hand material
// uses, and the rule that they lay on their player for the rest of the turn.
#pragma once

#include "card_script.h"

namespace kewl_tune {

inline bool Is(Card c) { return c.IsSetCard(SET_KEWL_TUNE); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsTuner(Card c) { return c.IsType(TYPE_TUNER); }

// "You cannot Special Summon for the rest of this turn, except Tuners." A card that is not a
// monster now is judged by its printed type.
inline Effect LockTuners(const Call& call, StringId hint) {
  return step::LockSpecialSummons(
      call,
      [](Card c) {
        if (c.IsMonster()) return !c.IsType(TYPE_TUNER);
        return c.IsMonsterCard() && !c.IsOriginalType(TYPE_TUNER);
      },
      hint);
}

// When this card is used as Synchro Material, 1 Tuner in the hand may be used too.
inline Effect AddHandTuner(Card c, Passcode id) {
  return Synchro::AddHandMaterialEffect(c, id, IsTuner);
}

}  // namespace kewl_tune
