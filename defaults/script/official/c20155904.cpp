// If this card is destroyed by battle or card effect: you can target 1 Zoodiac card in your
// Graveyard, except a copy of this card; shuffle it into the Deck. A Beast-Warrior Xyz Monster that
// has this card as material gains this effect: when your opponent activates a monster effect that
// targets this card, you can detach 1 material from this card; negate the activation.
#include "families/zoodiac.h"

namespace c20155904 {

constexpr Passcode id = 20155904;

static bool tdcon(const Call& call) {
  return call.Handler().IsReason(REASON_EFFECT | REASON_BATTLE);
}

static bool tdtg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return zoodiac::Is(c) && !c.IsCode(id) && c.IsAbleToDeck();
  });
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, cards);
}

static void tdop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool negcon(const Call& call) {
  Card holder = call.Handler();
  if (holder.GetOriginalRace() != RACE_BEASTWARRIOR || holder.IsStatus(STATUS_BATTLE_DESTROYED) ||
      call.ep != call.Opponent() || !call.re.IsMonsterEffect() ||
      !Duel::IsChainNegatable(call.ev) || !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) {
    return false;
  }
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return targets.IsContains(holder);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) { Duel::NegateActivation(call.ev); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_XMATERIAL | EFFECT_TYPE_QUICK_O)
      .SetCode(EVENT_CHAINING)
      .SetRange(LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ZOODIAC}};
}

}  // namespace c20155904
