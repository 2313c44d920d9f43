// Requires 3 Tributes to Normal Summon or Set. Its Normal Summon cannot be negated. When Normal
// Summoned, other cards and effects cannot be activated. Cannot be Special Summoned, except by one
// summon of its own kind under a rule that allows it. When this card is Normal Summoned: you can
// pay Life Points so that you have 100 left; this card gains ATK and DEF equal to the amount paid.
// You can pay 1000 Life Points, then target 1 monster on the field; destroy that target.
#include "families/divine_beasts.h"

namespace c10000010 {

constexpr Passcode id = 10000010;
// The player rule under which the one summon of this card is allowed.
constexpr Passcode kRebornRule = 41044418;

static bool splimit(Effect e, Effect, Player sp, SummonType st) {
  return st == SUMMON_TYPE_SPECIAL + SUMMON_WITH_MONSTER_REBORN &&
         Duel::IsPlayerAffectedByEffect(sp, kRebornRule) && e.GetHandler().IsControler(sp);
}

static bool own_effects(Card summoned, Effect response) {
  return response.GetHandler() == summoned;
}

static bool atkcost(const Call& call) {
  int amount = Duel::GetLP(call.tp) - 100;
  if (call.IsProbe()) return amount > 0 && Duel::CheckLPCost(call.tp, amount);
  call.e.SetLabel(amount);
  Duel::PayLPCost(call.tp, amount);
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int amount = call.e.GetLabel();
  for (Code code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
    SingleEffect(c, code)
        .WhileIn(LOCATION_MZONE)
        .SetValue(amount)
        .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
        .Register();
  }
}

static void initial_effect(Card c) {
  divine_beasts::AddTributeProcedures(c);
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(splimit)
      .Register();
  divine_beasts::AddSummonLocks(c, own_effects);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCost(atkcost)
      .SetOperation(atkop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::PayLP(1000))
      .Does(action::DestroyTarget(Anyones(LOCATION_MZONE)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10000010
