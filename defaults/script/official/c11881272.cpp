// Equip only to a HERO monster of Level 5 or higher. While you have a card in your Field Zone, it
// gains ATK equal to its original DEF, and your opponent's card effects cannot target it. At the
// start of either player's Battle Phase: you can activate 1 Field Spell from your hand or Deck
// (once per turn). When the equipped monster destroys an opponent's monster by battle: you can send
// this card to the Graveyard; it can attack again in a row.
#include "families/hero.h"

namespace c11881272 {

constexpr Passcode id = 11881272;

static bool has_field(Effect e) {
  return static_cast<bool>(Duel::GetFieldCard(e.GetHandlerPlayer(), LOCATION_FZONE, 0));
}

static Query field_spells(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([tp](Card c) {
    if (!c.IsFieldSpell()) return false;
    Effect activation = c.GetActivateEffect();
    return activation && activation.IsActivatable(tp, {.location = true, .target = true});
  });
}

static bool fieldtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(field_spells(call.tp));
}

static void fieldop(const Call& call) {
  Card spell = step::SelectOne(call.tp, HINTMSG_TOFIELD, field_spells(call.tp));
  if (spell) Duel::ActivateFieldSpell(spell, call);
}

static bool atkcon(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return ec && call.eg.GetFirst() == ec && ec == Duel::GetAttacker() &&
         ec.IsStatus(STATUS_OPPO_BATTLE) && ec.CanChainAttack();
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, [](Card m) { return m.IsLevelAbove(5) && m.IsSetCard(SET_HERO); });

  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetCondition(has_field)
      .SetValue([](Effect, Card m) { return std::max(m.GetBaseDefense(), 0); })
      .Register();

  EquipEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(has_field)
      .SetValue(aux::tgoval)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE | PHASE_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetTarget(fieldtg)
      .SetOperation(fieldop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(atkcon)
      .SetCost(Cost::SelfToGrave)
      .Does(action::AttackAgain())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HERO}}; }

}  // namespace c11881272
