// Pendulum Effect: when an opponent's monster inflicts battle damage on you, you can either make it
// lose that much ATK, or add a face-up Abyss Actor Pendulum monster with that much ATK or less from
// your Extra Deck to your hand; once per turn, one or the other. Monster Effect: once per turn,
// when battle damage is inflicted: you can target 1 face-up monster your opponent controls; it
// loses that much ATK. If this card is destroyed by battle, or by an opponent's effect in your
// Monster Zone: you can Set 1 Abyss Script Spell from your Deck.
#include "families/abyss_actor.h"

namespace c24907044 {

constexpr Passcode id = 24907044;

static bool in_battle(Card attacker, Player opponent) {
  return attacker && attacker.IsRelateToBattle() && attacker.IsControler(opponent) &&
         attacker.IsFaceup();
}

static bool pzcon(const Call& call) {
  return call.ep == call.tp && in_battle(Duel::GetAttacker(), call.Opponent());
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Card attacker = Duel::GetAttacker();
  Group weakened;
  if (in_battle(attacker, call.Opponent())) weakened.AddCard(attacker);
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(weakened));
  return true;
}

static void atkop(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (in_battle(attacker, call.Opponent())) {
    step::Give(call.Handler(), attacker, EFFECT_UPDATE_ATTACK, -call.ev);
  }
}

static Query cheap(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([bound = call.ev](Card c) {
    return abyss_actor::IsPendulum(c) && c.IsFaceup() && c.IsAttackBelow(bound) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cheap(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  return true;
}

static void thop(const Call& call) {
  if (step::RelatedSelf(call)) step::AddToHand(call.tp, cheap(call));
}

static bool mztg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void mzop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc) step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, -call.ev);
}

static bool setcon(const Call& call) {
  Card c = call.Handler();
  if (c.IsReason(REASON_BATTLE)) return true;
  return call.rp == call.Opponent() && c.IsReason(REASON_EFFECT) &&
         c.IsPreviousControler(call.tp) && c.IsPreviousLocation(LOCATION_MZONE);
}

static bool settg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(
                                Own(call.tp, LOCATION_DECK).Where(abyss_actor::IsSettableScript));
}

static void setop(const Call& call) {
  Group spell = step::Select(call.tp, HINTMSG_SET,
                             Own(call.tp, LOCATION_DECK).Where(abyss_actor::IsSettableScript));
  if (!spell.empty()) Duel::SSet(call.tp, spell);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Effect weaken = OptionalTrigger(c, LOCATION_PZONE, EVENT_BATTLE_DAMAGE)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_ATKCHANGE)
                      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_SINGLE)
                      .SetCondition(pzcon)
                      .SetTarget(atktg)
                      .SetOperation(atkop)
                      .Register();
  weaken.Clone()
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(mztg)
      .SetOperation(mzop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_SET)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ABYSS_ACTOR, SET_ABYSS_SCRIPT}};
}

}  // namespace c24907044
