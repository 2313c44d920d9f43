// 1 Level 5 or higher DD monster + 1 DD monster. If another DD monster is Normal or Special
// Summoned to your field: you can target 1 DD monster in your Graveyard; Special Summon it (once
// per turn by name). Once per turn, during your turn, when a Spell or Trap effect is activated: you
// can negate the activation.
#include "families/dd.h"

namespace c16006416 {

constexpr Passcode id = 16006416;

static bool high_level(Card c, const AsMaterial& as) {
  return material::OfArchetype(SET_DD)(c, as) && c.IsLevelAbove(5);
}

static bool spcon(const Call& call) {
  Player tp = call.tp;
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([tp](Card c) { return dd::IsFaceupDD(c) && c.IsControler(tp); });
}

static bool dd_monster(Card c) { return dd::IsDD(c) && c.IsMonster(); }

static bool negcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && call.re.IsSpellTrapEffect() &&
         Duel::IsChainNegatable(call.ev);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {high_level, material::OfArchetype(SET_DD)});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, dd_monster)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::NegateActivation())
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_DD},
          .material_setcode = {SET_DD}};
}

}  // namespace c16006416
