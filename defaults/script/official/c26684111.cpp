// Activate CARD_SANCTUARY_SKY from your Deck, or add 1 monster that mentions it from your Deck to
// your hand. Then, if CARD_SANCTUARY_SKY is on the field or in a Graveyard, you can gain 500 LP for
// each Hyperion and The Agent monster you control. If a face-up monster you control that mentions
// CARD_SANCTUARY_SKY would be destroyed by battle, you can banish this card from your Graveyard
// instead. You can only activate 1 card of this name per turn, and use its Graveyard effect once
// per turn.
#include "card_script.h"

namespace c26684111 {

constexpr Passcode id = 26684111;

static bool is_sky(Card c) { return c.IsCode(CARD_SANCTUARY_SKY); }

static Query found(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([tp = call.tp](Card c) {
    if (is_sky(c)) {
      Effect activation = c.GetActivateEffect();
      return activation && activation.IsActivatable(tp, {.location = true, .target = true});
    }
    return c.IsMonster() && c.ListsCode(CARD_SANCTUARY_SKY) && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(found(call));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_RECOVER, {.count = 1, .player = call.tp, .param = 500});
  return true;
}

static bool sky_in_force() {
  return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
           return c.IsFaceup() && is_sky(c);
         })) ||
         Duel::IsEnvironment(CARD_SANCTUARY_SKY);
}

static bool agent(Card c) { return c.IsFaceup() && c.IsSetCard({SET_HYPERION, SET_THE_AGENT}); }

static void activate(const Call& call) {
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 1), found(call));
  if (!card) return;
  bool done = false;
  if (is_sky(card)) {
    done = Duel::ActivateFieldSpell(card, call);
  } else if (Duel::SendtoHand(card, REASON_EFFECT) > 0) {
    Duel::ConfirmCards(call.Opponent(), card);
    done = true;
  }
  if (!done || !sky_in_force()) return;
  int n = Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_MZONE).Where(agent));
  if (n > 0 && step::AskFollowUp(call.tp, aux::Stringid(id, 2))) {
    Duel::Recover(call.tp, n * 500, REASON_EFFECT);
  }
}

static bool protects(Effect e, Card c) {
  return c.IsFaceup() && c.IsMonster() && c.IsLocation(LOCATION_MZONE) &&
         c.IsControler(e.GetHandlerPlayer()) && c.ListsCode(CARD_SANCTUARY_SKY) &&
         c.IsReason(REASON_BATTLE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_RECOVER)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  step::BanishFromGraveInstead(c, protects, {id, 1});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_SANCTUARY_SKY},
          .listed_series = {SET_HYPERION, SET_THE_AGENT}};
}

}  // namespace c26684111
