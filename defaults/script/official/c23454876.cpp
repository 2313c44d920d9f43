// 3 Level 5 monsters. If sent from the field to the Graveyard: draw 1 card. When this card destroys
// an opponent's monster by battle while it has the named material: detach 1 material; the opponent
// takes 400 damage for each card in your hand.
#include "card_script.h"

namespace c23454876 {

constexpr Passcode id = 23454876;
constexpr Passcode kMaterial = 51960178;

static bool drcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool drtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static bool damcon(const Call& call) {
  Group materials = call.Handler().GetOverlayGroup();
  return materials.IsExists([](Card c) { return c.IsCode(kMaterial); }) && aux::bdocon(call);
}

static int damage(Player tp) { return 400 * Duel::GetFieldGroupCount(tp, LOCATION_HAND); }

static bool damtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), damage(call.tp));
}

static void damop(const Call& call) {
  Duel::Damage(Duel::GetChainInfo().target_player, damage(call.tp), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 5, .count = 3});
  c.EnableReviveLimit();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(step::DrawTargetPlayer)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kMaterial}}; }

}  // namespace c23454876
