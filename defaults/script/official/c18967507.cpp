// The Fusion Monster of 5 Cyberdark Effect Monsters; from the Extra Deck, only by Fusion Summon.
// If this card is Special Summoned: you can equip 1 Dragon or Machine monster from your Graveyard
// to it; it gains ATK equal to that monster's original ATK. When your opponent activates a card or
// effect: you can send 1 face-up Equip Card you control to the Graveyard; negate the activation,
// and if you do, destroy that card.
#include "card_script.h"

namespace c18967507 {

constexpr Passcode id = 18967507;

static bool ffilter(Card c, const AsMaterial& as) {
  return c.IsType(TYPE_EFFECT, as) && c.IsSetCard(SET_CYBERDARK, as);
}

static bool eqfilter(Card c) { return c.IsRace(RACE_DRAGON | RACE_MACHINE); }

static bool accepts(Card ec, Card, Player tp) { return ec.IsControler(tp) && eqfilter(ec); }

static void equipop(Card c, Effect e, Player tp, Card tc) {
  if (!c.EquipByEffectAndLimitRegister(e, tp, tc, 0, true)) return;
  int attack = tc.GetBaseAttack();
  if (attack <= 0) return;
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_OWNER_RELATE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(attack)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

// It binds only in the Extra Deck.
static bool splimit(Effect e, Effect summoning, Player player, SummonType type) {
  return !e.GetHandler().IsLocation(LOCATION_EXTRA) || aux::fuslimit(e, summoning, player, type);
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.rp == call.Opponent() &&
         Duel::IsChainNegatable(call.ev);
}

static bool equipcard(Card c) { return c.IsFaceup() && c.IsType(TYPE_EQUIP); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, ffilter, 5);

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(splimit)
      .Register();

  Effect equip = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_DELAY)
                     .SetTarget(Cyberdark::EquipTarget(eqfilter))
                     .SetOperation(Cyberdark::EquipOperation(eqfilter, equipop))
                     .Register();
  aux::AddEREquipLimit(c, equip, {.accepts = accepts, .equip = equipop});

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::NegateAndDestroy())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(Cost::ToGrave(Yours(LOCATION_ONFIELD, equipcard)))
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .material_setcode = {SET_CYBER, SET_CYBERDARK}};
}

}  // namespace c18967507
