// 2 Level 8 DD monsters. If this card is Xyz Summoned: for the rest of this turn, neither player
// can activate the effects of other cards on the field, and the effects of all other cards on the
// field are negated. Once per turn (quick): detach 1 material; destroy all Spells and Traps on the
// field. Detach 1 material, target 1 Dark Contract Spell or Trap in your Graveyard; Set it.
#include "families/dd.h"

namespace c15939229 {

constexpr Passcode id = 15939229;

static bool xyzcon(const Call& call) { return call.Handler().IsXyzSummoned(); }

static bool other_card_on_field(Effect e, Effect re, Player) {
  Card card = re.GetHandler();
  return card.IsOnField() && card != e.GetHandler();
}

static bool negated(Effect e, Card c) {
  return c != e.GetHandler() &&
         (!c.IsMonster() || c.IsType(TYPE_EFFECT) || (c.GetOriginalType() & TYPE_EFFECT));
}

static void xyzop(const Call& call) {
  Card c = call.Handler();
  PlayerEffect(c, EFFECT_CANNOT_ACTIVATE, Side::Both)
      .SetValue(other_card_on_field)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  FieldEffect(c, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_ONFIELD)
      .SetTarget(negated)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool is_spell_trap(Card c) { return c.IsSpellTrap(); }

static Query contracts(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return dd::IsContract(c) && c.IsSpellTrap() && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  if (call.IsProbe() && !call.chkc && Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    return false;
  }
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_SET, contracts(call.tp));
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfArchetype(SET_DD), .level = 8, .count = 2});
  c.EnableReviveLimit();

  Watcher(c, EVENT_SPSUMMON_SUCCESS).SetCondition(xyzcon).SetOperation(xyzop).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyAll(Anyones(LOCATION_ONFIELD, is_spell_trap)))
      .SetHintTiming(TIMING_NONE, TIMING_SSET | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(settg)
      .SetOperation(step::SSetTarget)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DARK_CONTRACT, SET_DD}};
}

}  // namespace c15939229
