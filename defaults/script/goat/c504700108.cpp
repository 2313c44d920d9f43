// You can Special Summon this card from your hand while you control the named card face-up, by
// Tributing as many monsters as a Normal Summon of its Level would. It cannot attack
// in the turn it is summoned; each attack it declares costs 500 Life Points. While your opponent
// controls no face-up Toon monster it can attack directly; while they do, it can attack only a
// face-up Toon monster. When the named card is destroyed, destroy this card.
#include "families/goat_toons.h"

namespace c504700108 {

constexpr Passcode id = 504700108;

static void initial_effect(Card c) {
  goat_toons::AddSummonedToon(c, {EVENT_SUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {goat_toons::kWorld}};
}

}  // namespace c504700108
