// Activate only when your opponent inflicts damage to you: inflict 700 damage to your opponent.
// Then inflict 300 more damage for each card of the named card in your Graveyard.
#include "card_script.h"

namespace c504700103 {

constexpr Passcode id = 504700103;
constexpr Passcode kNamed = 63689843;
constexpr int kDamage = 700, kEach = 300;

static bool target(const Call& call) {
  if (call.IsProbe()) return call.ep == call.tp && call.rp != call.tp;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), kDamage);
}

static void activate(const Call& call) {
  LinkInfo info = Duel::GetChainInfo();
  Duel::Damage(info.target_player, info.target_param, REASON_EFFECT);
  int named = Duel::GetMatchingGroupCount(
      Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return c.IsCode(kNamed); }));
  if (named > 0) Duel::Damage(info.target_player, kEach * named, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_DAMAGE)
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700103
