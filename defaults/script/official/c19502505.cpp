// If this card is Normal Summoned: you can add 1 of two LV monsters from your Deck to your hand.
// Once while this card is face-up on the field, when a Spell Card is activated that targets
// exactly 1 monster you control: you can negate the activation and send that card to the
// Graveyard. If this card is destroyed by battle, or by an opponent's card effect while you
// controlled it: you can target 1 LIGHT LV card in your Graveyard; add it to your hand.
#include "card_script.h"

namespace c19502505 {

constexpr Passcode id = 19502505;
constexpr Passcode kFirstStage = 1995985, kOtherStage = 73665146;

static bool searched(Card c) { return c.IsCode({kFirstStage, kOtherStage}); }

static bool negcon(const Call& call) {
  if (!call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  if (targets.size() != 1) return false;
  Card tc = targets.GetFirst();
  return tc.IsControler(call.tp) && tc.IsLocation(LOCATION_MZONE) && call.re.IsSpellEffect() &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && Duel::IsChainNegatable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  Card activated = call.re.GetHandler();
  if (Duel::NegateActivation(call.ev) && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
      activated.IsRelateToEffect(call.re)) {
    Duel::SendtoGrave(activated, REASON_EFFECT);
  }
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  bool by_opponent =
      (call.r & REASON_EFFECT) != 0 && call.rp != call.tp && c.IsPreviousControler(call.tp);
  return ((call.r & REASON_BATTLE) != 0 || by_opponent) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static bool thtg(const Call& call) {
  Query returned = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_LV) && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, returned);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE)
      .SetProperty(EFFECT_FLAG_NO_TURN_RESET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LV}}; }

}  // namespace c19502505
