// Cannot be Special Summoned. During your Standby Phase: inflict 600 damage to your opponent for
// each monster they control.
#include "card_script.h"

namespace c2316186 {

// Builds a mandatory Standby Phase trigger whose damage is worked out twice, once to announce it
// and again when it resolves, beside a summoning restriction on the card itself.
constexpr Passcode id = 2316186;

static bool damcon(const Call& call) { return Duel::GetTurnPlayer() == call.tp; }

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Player opponent = call.Opponent();
  Duel::SetTargetPlayer(opponent);
  return step::Declare(
      call, CATEGORY_DAMAGE,
      Amount(opponent, 600 * Duel::GetFieldGroupCount(opponent, LOCATION_MZONE, LOCATION_NONE)));
}

static void damop(const Call& call) {
  // No damage is dealt if this card has lost its link to the effect by resolution.
  if (!step::RelatedSelf(call)) return;
  Player player = Duel::GetChainInfo(0).target_player;
  // The count is taken afresh, from the other player's viewpoint but over the same zone: with 3
  // monsters at activation and 2 now, 1800 was declared and 1200 is dealt.
  Duel::Damage(player, 600 * Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE),
               REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2316186
