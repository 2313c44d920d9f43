// Cannot be Special Summoned. This card's name also counts as 17732278. When this card attacks or
// is attacked, once per battle: draw 1 card and show it. If it is a monster, the turn player's
// Battle Phase ends; if a Spell, this attacking card can attack directly instead; otherwise, change
// this card to Defense Position.
#include "families/neo_spacian.h"

namespace c13857930 {

constexpr Passcode id = 13857930;
constexpr Passcode kSecondName = 17732278;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  neo_spacian::AddBattleDraw(c, id, {});

  SingleEffect(c, EFFECT_ADD_CODE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(kSecondName)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13857930
