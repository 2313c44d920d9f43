// It cannot attack in the turn it is summoned. While you control the named card face-up and your
// opponent controls no face-up Toon monster, it can attack directly. When it inflicts battle damage
// to your opponent: they discard 1 card at random. When the named card is destroyed, destroy this
// card.
#include "families/goat_toons.h"

namespace c504700183 {

constexpr Passcode id = 504700183;

static bool hdcon(const Call& call) { return call.ep != call.tp; }

static bool hdtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.ep, LOCATION_HAND, LOCATION_NONE) > 0;
  return step::Declare(call, CATEGORY_HANDES, {.count = 0, .player = call.Opponent(), .param = 1});
}

static void hdop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.ep, LOCATION_HAND, LOCATION_NONE);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.Opponent(), 1), REASON_EFFECT | REASON_DISCARD);
}

static void initial_effect(Card c) {
  goat_toons::AddAttackDelay(c, EVENT_SUMMON_SUCCESS,
                             {EVENT_SPSUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS});
  toon::AddSelfDestruction(c);
  toon::AddDirectAttack(c);
  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(hdcon)
      .SetTarget(hdtg)
      .SetOperation(hdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {goat_toons::kWorld}};
}

}  // namespace c504700183
