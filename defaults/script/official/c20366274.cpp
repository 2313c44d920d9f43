// 1 Shaddoll monster + 1 LIGHT monster. Must first be Fusion Summoned. If this card is Special
// Summoned: you can send 1 Shaddoll card from your Deck to the Graveyard. At the start of the
// Damage Step, if this card battles a Special Summoned monster: destroy that monster. If this card
// is sent to the Graveyard: you can target 1 Shaddoll Spell/Trap in your Graveyard; add it to your
// hand.
#include "families/shaddoll.h"

namespace c20366274 {

constexpr Passcode id = 20366274;

static bool descon(const Call& call) {
  Card target = call.Handler().GetBattleTarget();
  return target && target.IsSpecialSummoned();
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.Handler().GetBattleTarget()));
  return true;
}

// Only while both are still in the battle: its records name them after they have moved on, but
// this card, once it has left the field, even to come back, battles nothing.
static void desop(const Call& call) {
  Card c = call.Handler();
  Card target = c.GetBattleTarget();
  if (c.IsRelateToBattle() && target && target.IsRelateToBattle())
    Duel::Destroy(target, REASON_EFFECT);
}

static void initial_effect(Card c) {
  shaddoll::AddFusionFrame(c, ATTRIBUTE_LIGHT);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, shaddoll::Is)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .Register();

  ForcedTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  shaddoll::AddGraveRecovery(c, aux::Stringid(id, 2));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_SHADDOLL},
          .material_setcode = {SET_SHADDOLL}};
}

}  // namespace c20366274
