// Once per turn, while this card holds no monster absorbed by this effect: you can target 1 monster
// your opponent controls; equip it to this card. Its ATK and DEF become that monster's original ATK
// and DEF. If this card would be destroyed by battle, destroy that monster instead. While it holds
// that monster, any battle damage you take from battles involving this card is also inflicted on
// your opponent.
#include "families/goat_absorbers.h"

namespace c504700106 {

constexpr Passcode id = 504700106;

static bool damcon(const Call& call) {
  Card c = call.Handler();
  return goat_absorbers::Absorbed(c, id) && call.ep == call.tp && (call.r & REASON_BATTLE) &&
         c.IsRelateToBattle();
}

static void damop(const Call& call) { Duel::Damage(call.Opponent(), call.ev, REASON_EFFECT); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  goat_absorbers::AddAbsorbing(c, id);
  goat_absorbers::AddLentStatistics(c, id);
  Watcher(c, LOCATION_MZONE, EVENT_DAMAGE).SetCondition(damcon).SetOperation(damop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700106
