// When a monster is Special Summoned from the Deck: inflict 500 damage to your opponent.
#include "card_script.h"

namespace c30525991 {

// A mandatory trigger that answers Special Summons from the Deck; target fixes the opponent and
// 500 damage, and damop deals it if this card passes the face-up check.
constexpr Passcode id = 30525991;

static bool damcon(const Call& call) {
  // This card's own summon never counts. Several monsters summoned in one event still give one
  // yes, so the damage stays 500.
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([](Card c) { return c.GetPreviousLocation() == LOCATION_DECK; });
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 500);
}

static void damop(const Call& call) {
  if (step::FaceupSelf(call)) step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30525991
