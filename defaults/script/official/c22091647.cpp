// You can banish 1 Equip Spell from your Spell & Trap Zone or Graveyard: Special Summon this card
// from your hand. At the start of the Damage Step, if this card attacks: you can equip 1 other
// face-up monster on the field to this card; it gains 500 ATK. You can only have one monster
// equipped by this effect at a time. When a monster effect is activated, including the Damage
// Step: you can send 1 face-up Equip card you control to the Graveyard; negate the activation, and
// if you do, destroy that card. You can use each effect of this card's name only once per turn.
#include "card_script.h"

namespace c22091647 {

constexpr Passcode id = 22091647;

static Query equip_spells(const Call& call) {
  return Own(call.tp, LOCATION_SZONE | LOCATION_GRAVE).Where([](Card c) {
    return c.IsEquipSpell() && (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup()) &&
           c.IsAbleToRemoveAsCost();
  });
}

static bool spcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe())
    return !c.HasFlagEffect(id) && Duel::IsExistingMatchingCard(equip_spells(call));
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  Duel::Remove(step::Select(call.tp, HINTMSG_REMOVE, equip_spells(call)), POS_FACEUP, REASON_COST);
  return true;
}

static void spop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp, {.type = kOwnEffectSummon});
}

static bool eqcon(Effect e) {
  Card c = e.GetHandler();
  return Duel::GetAttacker() == c &&
         !c.GetEquipGroup().IsExists([](Card equipped) { return equipped.HasFlagEffect(id); });
}

static Query equippable(const Call& call) {
  return Both(LOCATION_MZONE)
      .Where([tp = call.tp](Card c) {
        return c.IsFaceup() && (c.IsControler(tp) || c.IsAbleToChangeControler()) &&
               c.CheckUniqueOnField(tp) && !c.IsForbidden();
      })
      .Except(call.Handler());
}

static bool eqtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(equippable(call)) &&
           Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0;
  }
  Duel::SetOperationInfo(CATEGORY_EQUIP, {.count = 1});
  return true;
}

static bool eqval(Card other, Card, Player tp) { return other.IsControler(tp.Opponent()); }

static void equipop(Card c, Effect e, Player tp, Card monster) {
  if (!c.EquipByEffectAndLimitRegister(e, tp, monster, id)) return;
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_OWNER_RELATE)
      .SetValue(500)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(monster);
}

static void eqop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  if (Card monster = step::SelectOne(call.tp, HINTMSG_EQUIP, equippable(call))) {
    equipop(c, call.e, call.tp, monster);
  }
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.re.IsMonsterEffect() &&
         Duel::IsChainNegatable(call.ev);
}

static Query equip_cards(const Call& call) {
  return Own(call.tp, LOCATION_SZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_EQUIP) && c.IsAbleToGraveAsCost();
  });
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .Register();

  Effect equip = OptionalTrigger(c, EVENT_BATTLE_START)
                     .SetDescription(aux::Stringid(id, 1))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetCountLimit(1, {id, 1})
                     .SetCondition(eqcon)
                     .SetTarget(eqtg)
                     .SetOperation(eqop)
                     .Register();
  aux::AddEREquipLimit(c, equip, {.condition = eqcon, .accepts = eqval, .equip = equipop});

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 2})
      .SetCondition(negcon)
      .SetCost(Cost::ToGrave(equip_cards))
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22091647
