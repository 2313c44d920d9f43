// 1 Tuner + 1 or more non-Tuner monsters. Pendulum Effect: once per turn, during each Standby
// Phase: you can add 1 face-up Pendulum monster from your Extra Deck to your hand. When an
// opponent's monster declares an attack: you can destroy it and this card. Monster Effect: if this
// card in the Monster Zone is destroyed by battle or card effect: you can place it in your Pendulum
// Zone. If this card is Special Summoned: you can add 1 face-up Pendulum monster from your Extra
// Deck to your hand. While the Field Spell that this card names is in your Field Zone: you can
// destroy 1 card on the field. You can use each effect of this card's name only once per turn,
// except the attack effect and the placement.
#include "card_script.h"

namespace c24070330 {

constexpr Passcode id = 24070330;
constexpr Passcode kField = 75304793;

static Query pendulums(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_PENDULUM) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, pendulums(call.tp), PLAYER_0);
}

static void thop(const Call& call) { step::AddToHand(call.tp, pendulums(call.tp)); }

static bool tradecon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  return attacker && attacker.IsControler(call.tp.Opponent());
}

static bool tradetg(const Call& call) {
  if (call.IsProbe()) return true;
  Group both = Duel::GetAttacker();
  both.AddCard(call.Handler());
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(both));
  return true;
}

static void tradeop(const Call& call) {
  Card c = call.Handler();
  Card attacker = Duel::GetAttacker();
  if (!c.IsRelateToEffect(call.e) || !attacker || !attacker.IsRelateToBattle()) return;
  Group both = attacker;
  both.AddCard(c);
  Duel::Destroy(both, REASON_EFFECT);
}

static bool pencon(const Call& call) {
  Card c = call.Handler();
  return (call.r & (REASON_EFFECT | REASON_BATTLE)) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsFaceup();
}

static bool pentg(const Call& call) { return !call.IsProbe() || Duel::CheckPendulumZones(call.tp); }

static void penop(const Call& call) {
  if (!Duel::CheckPendulumZones(call.tp)) return;
  if (Card c = step::RelatedSelf(call)) {
    Duel::MoveToField(c, call.tp, {.to = call.tp, .location = LOCATION_PZONE});
  }
}

static bool descon(const Call& call) {
  return Duel::IsEnvironment(kField, call.tp, LOCATION_FZONE);
}

static bool destg(const Call& call) {
  Group all = Duel::GetFieldGroup(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD);
  if (call.IsProbe()) return !all.empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = all, .count = 1});
  return true;
}

static void desop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
  if (!card) return;
  Duel::HintSelection(card);
  Duel::Destroy(card, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();
  Pendulum::AddProcedure(c, /*with_activation=*/false);

  OptionalTrigger(c, LOCATION_PZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_PZONE, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(tradecon)
      .SetTarget(tradetg)
      .SetOperation(tradeop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(pencon)
      .SetTarget(pentg)
      .SetOperation(penop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, {id, 3})
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kField}}; }

}  // namespace c24070330
