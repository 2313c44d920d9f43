// Target face-up cards on the field, up to the number of names among your face-up Attack Position
// Abyss Actor monsters; destroy them. If you control a Level 7 or higher Abyss Actor monster, your
// opponent cannot respond to this card's activation. If this Set card is destroyed by an opponent's
// card effect while your Extra Deck holds a face-up Abyss Actor Pendulum monster: you can add up to
// 2 Abyss Actor cards or Abyss Script Spells with different names from your Deck to your hand.
#include "families/abyss_actor.h"

namespace c13662809 {

constexpr Passcode id = 13662809;

static bool lead(Card c) { return abyss_actor::IsMember(c) && c.IsPosition(POS_FACEUP_ATTACK); }

static bool star(Card c) { return abyss_actor::IsMember(c) && c.IsFaceup() && c.IsLevelAbove(7); }

static bool own_effects_only(Effect, Player responding, Player activating) {
  return responding == activating;
}

static bool destg(const Call& call) {
  if (call.chkc) return call.chkc->IsOnField() && call.chkc->IsFaceup();
  Group leads = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(lead));
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsFaceup).Except(call.Handler());
  if (call.IsProbe()) return !leads.empty() && Duel::IsExistingTarget(cards);
  int names = leads.GetClassCount(&Card::GetCode);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, cards, 1, names);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  if (call.e.IsHasType(EFFECT_TYPE_ACTIVATE) &&
      Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(star))) {
    Duel::SetChainLimit(own_effects_only);
  }
  return true;
}

static bool thfilter(Card c) {
  return (abyss_actor::IsMember(c) || abyss_actor::IsScriptSpell(c)) && c.IsAbleToHand();
}

static void thop(const Call& call) {
  Group pool = Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where(thfilter));
  if (pool.empty()) return;
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 1, .max = 2, .check = aux::dncheck, .hint = HINTMSG_ATOHAND});
  step::AddToHand(call.tp, picked);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(abyss_actor::DestroyedWhileSet)
      .SetTarget([](const Call& call) {
        return step::FindOrDeclare(call, CATEGORY_TOHAND,
                                   Own(call.tp, LOCATION_DECK).Where(thfilter), PLAYER_0);
      })
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ABYSS_ACTOR, SET_ABYSS_SCRIPT}};
}

}  // namespace c13662809
