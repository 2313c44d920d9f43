// When this card destroys an opponent's monster by battle and sends it to the Graveyard: you can
// Tribute this card; return that monster to the top of the Deck.
#include "card_script.h"

namespace c26993374 {

constexpr Passcode id = 26993374;

// The victim is kept with the field id it has in the Graveyard: once it moves on from there, it is
// no longer the monster that this card sent.
static bool tdcon(const Call& call) {
  step::Keep(call.e, call.Handler().GetBattleTarget());
  return aux::bdogcon(call);
}

static bool tdtg(const Call& call) {
  Card tc = step::StillKept(call.e);
  if (call.IsProbe()) return tc && tc.IsAbleToDeck();
  tc.CreateEffectRelation(call.e);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(tc));
  return true;
}

static void tdop(const Call& call) {
  Card tc = call.e.GetLabelObject<Card>();
  if (tc && tc.IsRelateToEffect(call.e)) Duel::SendtoDeck(tc, SEQ_DECKTOP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCondition(tdcon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26993374
