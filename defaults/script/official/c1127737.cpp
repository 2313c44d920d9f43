// Each time a monster is Xyz Summoned, the player who summoned it takes 500 damage. Once during
// each End Phase, if the turn player controls a face-up Xyz Monster, they take 500 damage.
#include "card_script.h"

namespace c1127737 {

constexpr Passcode id = 1127737;
// A player under this code takes no damage from this card.
constexpr Code kNoDamage = Code(37511832);

static bool damcon1(const Call& call) { return call.eg.GetFirst().IsXyzSummoned(); }

// The summoner is the event's: the monster may have moved on since and no longer know it.
static bool damtg1(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.ep, 500);
}

static void damop1(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  LinkInfo link = Duel::GetChainInfo(0);
  if (Duel::IsPlayerAffectedByEffect(link.target_player, kNoDamage)) return;
  Duel::Damage(link.target_player, link.target_param, REASON_EFFECT);
}

static bool damcon2(const Call&) {
  return Duel::IsExistingMatchingCard(
      Own(Duel::GetTurnPlayer(), LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
        return c.IsType(TYPE_XYZ);
      })));
}

static void damop2(const Call&) {
  Player turn_player = Duel::GetTurnPlayer();
  if (Duel::IsPlayerAffectedByEffect(turn_player, kNoDamage)) return;
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Damage(turn_player, 500, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  ForcedTrigger(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCondition(damcon1)
      .SetTarget(damtg1)
      .SetOperation(damop1)
      .Register();
  Watcher(c, LOCATION_FZONE, EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition(damcon2)
      .SetOperation(damop2)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1127737
