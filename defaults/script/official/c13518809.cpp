// In the hand and on the field this Ritual Monster bears the name of its earlier form. While it is
// on the field after its Ritual Summon, your Ritual Monsters cannot be destroyed by card effects.
// If it was Ritual Summoned with only Ritual Monsters, it can attack twice in each Battle Phase.
// When this card destroys an opponent's monster by battle: you can inflict damage equal to that
// monster's original ATK.
#include <algorithm>

#include "card_script.h"

namespace c13518809 {

constexpr Passcode id = 13518809;
constexpr Passcode kRitualSpell = 32828635;
constexpr Passcode kEarlierForm = 46427957;

static bool is_ritual(Card c) { return c.IsType(TYPE_RITUAL); }

static bool atcon(Effect e) {
  Card c = e.GetHandler();
  Group materials = c.GetMaterial();
  return c.GetSummonType() == SUMMON_TYPE_RITUAL && !materials.empty() &&
         materials.IsExists(is_ritual, materials.size());
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  int attack = call.Handler().GetBattleTarget().GetBaseAttack();
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), std::max(attack, 0));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE | LOCATION_HAND)
      .SetValue(kEarlierForm)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsRitualSummoned(); })
      .SetTarget(aux::TargetBoolFunction(is_ritual))
      .SetValue(1)
      .Register();

  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetCondition(atcon).SetValue(1).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(aux::bdocon)
      .SetTarget(damtg)
      .SetOperation(step::DamageTargetPlayer)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kRitualSpell, kEarlierForm}};
}

}  // namespace c13518809
