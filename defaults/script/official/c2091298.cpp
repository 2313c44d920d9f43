// 2 Level 4 Constellar monsters. Once per turn, during the Damage Step before damage calculation,
// when your Constellar monster battles: you can detach 1 material from this card; that monster
// gains 1000 ATK until the end of this turn.
#include "card_script.h"
#include "families/constellar.h"

namespace c2091298 {

constexpr Passcode id = 2091298;

static bool condition(const Call& call) {
  if (Duel::GetCurrentPhase() != PHASE_DAMAGE || Duel::IsDamageCalculated()) return false;
  Card battling = Duel::GetAttacker();
  if (battling && battling.IsControler(call.tp.Opponent())) battling = Duel::GetAttackTarget();
  if (!battling) return false;
  call.e.SetLabelObject(battling);
  return battling.IsFaceup() && constellar::IsConstellar(battling) && battling.IsRelateToBattle();
}

static void operation(const Call& call) {
  Card battling = call.e.GetLabelObject<Card>();
  if (!battling || !battling.IsRelateToBattle() || battling.IsFacedown()) return;
  step::Give(call.Handler(), battling, EFFECT_UPDATE_ATTACK, 1000, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfArchetype(SET_CONSTELLAR), .level = 4, .count = 2});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(Cost::DetachFromSelf(1))
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CONSTELLAR}};
}

}  // namespace c2091298
