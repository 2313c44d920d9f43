// Cannot be Special Summoned, except by its own way. You can Special Summon this card from your
// hand by Tributing 1 Warrior monster. During each Standby Phase: this card gains 500 ATK. Once per
// turn, when a Spell Card is activated: you can negate the activation. If this card is destroyed by
// battle, or by an opponent's card effect while you controlled it: you can Special Summon 1 Silent
// Swordsman monster from your hand or Deck, except a card of this name, ignoring its summoning
// conditions.
#include "card_script.h"

namespace c15180041 {

constexpr Passcode id = 15180041;

static bool warrior(Card c) { return c.IsRace(RACE_WARRIOR); }

static void atkop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 500, RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static bool negcon(const Call& call) {
  return call.re.IsSpellEffect() && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         Duel::IsChainNegatable(call.ev) && !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  if (Duel::NegateActivation(call.ev) && call.re.GetHandler().IsRelateToEffect(call.re)) {
    Duel::SendtoGrave(call.re.GetHandler(), REASON_EFFECT);
  }
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  bool by_opponent =
      (call.r & REASON_EFFECT) != 0 && call.rp == call.Opponent() && c.IsPreviousControler(call.tp);
  return c.IsPreviousLocation(LOCATION_ONFIELD) && ((call.r & REASON_BATTLE) != 0 || by_opponent);
}

static const SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_SILENT_SWORDSMAN) && c.IsMonsterCard() && !c.IsCode(id);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, called(call), kIgnoringConditions);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) { step::SummonOne(call, called(call), kIgnoringConditions); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();

  PaidProcedure(c, LOCATION_HAND, price::Tribute(warrior))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SILENT_SWORDSMAN}};
}

}  // namespace c15180041
