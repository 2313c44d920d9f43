// The listed monster + 2 Lunalight monsters
// Must be Fusion Summoned. Your opponent's card effects cannot target this card or destroy it. This
// card can make a second attack during each Battle Phase. At the end of the Damage Step, if this
// card attacked a monster: you can destroy all monsters your opponent controls that were Special
// Summoned. You can use this effect only once per turn.
#include "families/lunalight.h"

namespace c24550676 {

constexpr Passcode id = 24550676;
constexpr Passcode kNamed = 97165977;

// This card attacked a monster in this Damage Step: back on the field after it left, it is a new
// card that did not, though the battle still names it.
static bool descon(const Call& call) {
  return step::BattlingAttacker() == call.Handler() && static_cast<bool>(Duel::GetAttackTarget());
}

static bool special_summoned(Card c) { return c.IsSummonType(SUMMON_TYPE_SPECIAL); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, {{kNamed, 1}, {material::OfArchetype(SET_LUNALIGHT), 2}},
                      {.substitutes = false});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::fuslimit)
      .Register();

  Effect untargetable = SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
                            .WhileIn(LOCATION_MZONE)
                            .SetValue(aux::tgoval)
                            .Register();
  untargetable.Clone().SetCode(EFFECT_INDESTRUCTABLE_EFFECT).SetValue(aux::indoval).Register();

  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).Register();

  OptionalTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE, special_summoned)))
      .SetCountLimit(1)
      .SetCondition(descon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_LUNALIGHT},
          .material = {kNamed},
          .material_setcode = {SET_LUNALIGHT}};
}

}  // namespace c24550676
