// 3 Level 5 monsters. Once per turn, this card is not destroyed by battle. When it destroys a
// monster by battle and sends it to the Graveyard while it has the named material: detach 1
// material; banish that monster, and the opponent takes damage equal to its original ATK.
#include "card_script.h"

namespace c13030280 {

constexpr Passcode id = 13030280;
constexpr Passcode kMaterial = 77631175;

static bool by_battle(Effect, Effect, Reason reason) { return (reason & REASON_BATTLE) != 0; }

static bool rmcon(const Call& call) {
  Group materials = call.Handler().GetOverlayGroup();
  return materials.IsExists([](Card c) { return c.IsCode(kMaterial); }) && aux::bdgcon(call);
}

static bool rmtg(const Call& call) {
  Card loser = call.Handler().GetBattleTarget();
  // One that an earlier link's cost moved on from the Graveyard is no longer the monster destroyed.
  if (call.IsProbe()) {
    return loser && loser.IsLocation(LOCATION_GRAVE) && loser.IsReason(REASON_BATTLE) &&
           !Duel::IsPlayerAffectedByEffect(loser.GetControler(), CARD_SPIRIT_ELIMINATION) &&
           loser.IsAbleToRemove();
  }
  Duel::SetTargetCard(loser);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(loser));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), loser.GetBaseAttack()));
  return true;
}

static void rmop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0) return;
  Duel::Damage(call.Opponent(), tc.GetBaseAttack(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 5, .count = 3});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(1)
      .SetValue(by_battle)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_DAMAGE)
      .SetCondition(rmcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kMaterial}}; }

}  // namespace c13030280
